/*
 * Loads clip definitions from JSON into symbols that the rest of the program reads by name.
 * loadDir parses the files in parallel and feeds them in sorted order to loadDoc, which builds the
 * symbols first and then tessellates their shapes, again on several threads. Problems do not stop
 * a load: they gather in errors_, and validate adds checks that need all symbols present, such as
 * references and cycles. The worker threads touch only their own slot or job, so errors_ and
 * symbols_ are written by the calling thread alone. shared keeps one finished library per assets
 * root.
 */
#include "assets/Library.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "assets/Tessellate.h"

namespace qm {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Fields missing from `j` keep the value in `p`, which lets a key frame state only what changes.
// "scale" sets both axes and is applied first, so {"scale": 2, "scaleX": 3} ends as 3 by 2.
Placement placementOf(const json& j, Placement p) {
  p.x = j.value("x", p.x), p.y = j.value("y", p.y);
  if (j.contains("scale")) p.scaleX = p.scaleY = j["scale"].get<double>();
  p.scaleX = j.value("scaleX", p.scaleX), p.scaleY = j.value("scaleY", p.scaleY);
  p.rotation = j.value("rotation", p.rotation), p.alpha = j.value("alpha", p.alpha);
  p.visible = j.value("visible", p.visible);
  return p;
}

Align alignOf(const std::string& s) { return s == "center" ? Align::Center : s == "right" ? Align::Right : Align::Left; }

// A bare string is the short form: it sets only the text and leaves the rest to TextDef's own
// defaults, not to the ones listed below for the object form.
std::shared_ptr<TextDef> textOf(const json& t) {
  auto d = std::make_shared<TextDef>();
  if (t.is_string()) {
    d->text = t.get<std::string>();
    return d;
  }
  d->text = t.value("text", std::string());
  d->html = t.value("html", false);
  d->size = t.value("size", 18.0);
  d->color = parseHexColor(t.value("color", std::string("#ffffff")).c_str());
  d->w = t.value("w", 100.0), d->h = t.value("h", 24.0);
  d->align = alignOf(t.value("align", std::string("left")));
  d->bg = t.value("bg", false);
  d->bgColor = parseHexColor(t.value("bgColor", std::string("#000000")).c_str(), 0);
  d->bgAlpha = t.value("bgAlpha", 1.0);
  d->multiline = t.value("multiline", false);
  d->input = t.value("input", false);
  d->maxChars = t.value("maxChars", 0);
  d->bold = t.value("bold", false);
  d->leading = t.value("leading", 4.0);
  return d;
}

}  // namespace

namespace {
// Parses one file's text; an error text instead when it is not JSON.
struct Parsed {
  json doc;
  std::string error;
};
// Runs on reader threads, where an exception that escaped would end the process; it is therefore
// caught and carried back as text. An empty `error` means `doc` is usable.
Parsed parse(const std::string& text) {
  Parsed p;
  try {
    p.doc = json::parse(text);
  } catch (const std::exception& e) {
    p.error = e.what();
  }
  return p;
}
}  // namespace

bool Library::loadText(const std::string& text, const std::string& source) {
  Parsed p = parse(text);
  if (!p.error.empty()) {
    errors_.push_back(source + ": not valid JSON: " + p.error);
    return false;
  }
  return loadDoc(p.doc, source);
}

// A symbol that fails is dropped and reported while the others still load, so false means
// "something was wrong", not "nothing was loaded".
bool Library::loadDoc(const nlohmann::json& doc, const std::string& source) {
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    errors_.push_back(source + ": needs an object \"symbols\"");
    return false;
  }
  bool ok = true;
  // Shapes are tessellated after the symbols are read, on several threads:
  // they are independent, and most of a cold start is spent here.
  struct ShapeJob {
    // Points into `doc`, so the document must stay alive and unchanged until the threads have been
    // joined.
    const json* shape;
    std::shared_ptr<Graphic> graphic;  // kept alive even when its symbol is dropped
    std::string where;
    std::string error;
  };
  std::vector<ShapeJob> jobs;
  for (auto& [name, sj] : doc["symbols"].items()) {
    // The definition loaded first is kept; the later one is only reported.
    if (symbols_.count(name)) {
      errors_.push_back(source + ": symbol " + name + " is also defined in " + symbols_[name]->sourceFile);
      ok = false;
      continue;
    }
    auto def = std::make_unique<SymbolDef>();
    def->name = name;
    def->sourceFile = source;
    try {
      def->frames = sj.value("frames", 1);
      if (sj.contains("labels"))
        for (auto& [l, f] : sj["labels"].items()) def->labels[l] = f.get<int>();
      static const json kNoLayers = json::array();
      // By reference: the shape jobs point into the document.
      const json& layers = sj.contains("layers") ? sj["layers"] : kNoLayers;
      for (auto& ej : layers) {
        TimelineEntry e;
        // An entry without "frames" spans the whole timeline. A single number 5 means 5..5 and a
        // pair [3, 8] means 3..8; the range itself is checked in validate.
        e.from = 1, e.to = def->frames;
        if (ej.contains("frames")) {
          auto fr = ej["frames"];
          if (fr.is_number()) e.from = e.to = fr.get<int>();
          else e.from = fr[0].get<int>(), e.to = fr[1].get<int>();
        }
        e.name = ej.value("name", std::string());
        if (ej.contains("symbol")) {
          e.kind = TimelineEntry::Kind::Symbol;
          e.symbol = ej["symbol"].get<std::string>();
        } else if (ej.contains("text")) {
          e.kind = TimelineEntry::Kind::Text;
          e.text = textOf(ej["text"]);
        } else {
          e.kind = TimelineEntry::Kind::Graphic;
          // Still empty here: the job shares this pointer with the entry and fills in the
          // triangles after all symbols are read.
          auto g = std::make_shared<Graphic>();
          if (auto it = ej.find("shape"); it != ej.end() && it->is_array())
            jobs.push_back({&*it, g, source + ": " + name + ": ", {}});
          e.graphic = g;
        }
        // "mouse": false switches both flags off, and the two specific fields come after it so
        // they can switch one back on.
        if (ej.contains("mouse") && !ej["mouse"].get<bool>()) e.mouseEnabled = e.mouseChildren = false;
        e.mouseEnabled = ej.value("mouseEnabled", e.mouseEnabled);
        e.mouseChildren = ej.value("mouseChildren", e.mouseChildren);
        Placement base = placementOf(ej, Placement{e.from});
        if (ej.contains("keys")) {
          Placement prev = base;
          for (auto& kj : ej["keys"]) {
            // Each key starts from the one before it: if the first sets x to 10 and the second
            // only y, the second still has x 10. The frame is not inherited; without "f" it is the
            // entry's first frame.
            Placement k = placementOf(kj, prev);
            k.frame = kj.value("f", e.from);
            e.keys.push_back(k);
            prev = k;
          }
        } else {
          e.keys.push_back(base);
        }
        def->entries.push_back(std::move(e));
      }
    } catch (const std::exception& ex) {
      errors_.push_back(source + ": symbol " + name + ": " + ex.what());
      ok = false;
      continue;
    }
    // Reached only when the whole symbol was read, so a half-built definition never gets into the
    // map.
    symbols_[name] = std::move(def);
  }
  // Takes every `step`-th job from `first`. With 3 threads and 7 jobs, the shares are 0, 3, 6 then
  // 1, 4 then 2, 5: no job has two owners, so no lock is needed.
  auto run = [&jobs](size_t first, size_t step) {
    for (size_t i = first; i < jobs.size(); i += step) {
      ShapeJob& j = jobs[i];
      for (auto& cmd : *j.shape)
        if (std::string err = tessellateCommand(cmd, *j.graphic); !err.empty() && j.error.empty()) j.error = err;
      j.graphic->computeBounds();
      // The growth slack of the vectors would be a third of the art's memory.
      j.graphic->tris.shrink_to_fit(), j.graphic->noHit.shrink_to_fit();
    }
  };
#ifdef __EMSCRIPTEN__
  const size_t threads = 1;  // the browser build has no threads
#else
  // Small documents are not worth starting threads for. hardware_concurrency may answer 0 when it
  // does not know, which the clamp raises to 1.
  const size_t threads = jobs.size() < 64 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
#endif
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread does share 0 itself.
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(run, t, threads);
  run(0, threads);
  for (auto& th : pool) th.join();
  // Collected after the joins, in job order, so the report does not depend on which thread
  // finished first.
  for (const ShapeJob& j : jobs)
    if (!j.error.empty()) errors_.push_back(j.where + j.error), ok = false;
  return ok;
}

bool Library::loadDir(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    errors_.push_back("asset folder not found: " + dir);
    return false;
  }
  std::vector<fs::path> files;
  for (auto& p : fs::recursive_directory_iterator(dir, ec))
    if (p.is_regular_file() && p.path().extension() == ".json") files.push_back(p.path());
  // Directory iteration has no specified order, and the order decides which of two duplicate
  // symbols is kept.
  std::sort(files.begin(), files.end());
  // Files are parsed side by side (parsing is most of a cold start), then
  // read in name order, so problems and duplicates are reported the same way.
  std::vector<Parsed> parsed(files.size());
  // `parsed` already has its full size, so each reader writes its own element and nothing moves. A
  // file that cannot be opened yields empty text, which then fails as invalid JSON.
  auto read = [&](size_t i) {
    std::ifstream in(files[i], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    parsed[i] = parse(ss.str());
  };
#ifdef __EMSCRIPTEN__
  for (size_t i = 0; i < files.size(); ++i) read(i);  // no threads in the browser build
#else
  std::vector<std::thread> readers;
  for (size_t i = 0; i < files.size(); ++i) readers.emplace_back(read, i);
  for (auto& r : readers) r.join();
#endif
  bool ok = true;
  for (size_t i = 0; i < files.size(); ++i) {
    std::string source = fs::relative(files[i], dir).string();
    if (!parsed[i].error.empty()) {
      errors_.push_back(source + ": not valid JSON: " + parsed[i].error);
      ok = false;
      continue;
    }
    // loadDoc stands on the left of && so that it still runs after an earlier file has failed.
    ok = loadDoc(parsed[i].doc, source) && ok;
  }
  // Freeing the parsed documents takes a while too: side by side as well.
#ifdef __EMSCRIPTEN__
  parsed.clear();
#else
  std::vector<std::thread> freers;
  for (auto& p : parsed) freers.emplace_back([&p] { p.doc = json(); });
  for (auto& f : freers) f.join();
#endif
  return ok;
}

// The lock is held during the load, so a second caller waits for the finished library and does not
// start its own. The result of loadDir is not looked at: a library with problems is kept as well,
// and they are found in errors().
std::shared_ptr<const Library> Library::shared(const std::string& assetsRoot) {
  static std::mutex m;
  static std::map<std::string, std::shared_ptr<const Library>> loaded;
  std::lock_guard<std::mutex> lock(m);
  auto& lib = loaded[assetsRoot];
  if (!lib) {
    auto l = std::make_shared<Library>();
    l->assetsRoot = assetsRoot;
    l->loadDir(assetsRoot + "/clips");
    l->loadCatalogues(assetsRoot + "/i18n");
    lib = std::move(l);
  }
  return lib;
}

// A missing folder is no error. Each subfolder's name serves as the language code.
void Library::loadCatalogues(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  for (auto& p : fs::directory_iterator(dir, ec)) {
    if (!p.is_directory()) continue;
    Catalogue& c = catalogues_[p.path().filename().string()];
    c.loadDir(p.path().string());
    for (auto& e : c.errors()) errors_.push_back("i18n/" + p.path().filename().string() + "/" + e);
  }
}

const Catalogue* Library::catalogue(const std::string& code) const {
  auto it = catalogues_.find(code);
  return it == catalogues_.end() ? nullptr : &it->second;
}

// The pointer belongs to the library and is valid as long as the library is.
const SymbolDef* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

// Starts from the load errors, so an empty result covers loading as well.
std::vector<std::string> Library::validate() const {
  std::vector<std::string> out = errors_;
  for (auto& [name, def] : symbols_) {
    std::string where = def->sourceFile + ": " + name;
    if (def->frames < 1) out.push_back(where + ": frames must be at least 1");
    for (auto& [l, f] : def->labels)
      if (f < 1 || f > def->frames) out.push_back(where + ": label " + l + " outside the frames");
    for (auto& e : def->entries) {
      if (e.from < 1 || e.to > def->frames || e.from > e.to)
        out.push_back(where + ": entry " + e.name + " has frames outside 1.." + std::to_string(def->frames));
      if (e.kind == TimelineEntry::Kind::Symbol && !symbols_.count(e.symbol))
        out.push_back(where + ": entry " + e.name + " uses the missing symbol " + e.symbol);
      // Pictures are looked up only when the root folder is known; a library filled through
      // loadText alone may have none.
      if (e.kind == TimelineEntry::Kind::Graphic && !assetsRoot.empty())
        for (auto& im : e.graphic->images)
          if (!fs::exists(fs::path(assetsRoot) / im.file)) out.push_back(where + ": missing picture " + im.file);
    }
    // Names are compared frame by frame because two entries may share one if their spans do not
    // meet, such as 1..5 and 6..10.
    for (int f = 1; f <= def->frames; ++f) {
      std::set<std::string> seen;
      for (auto& e : def->entries) {
        if (e.name.empty() || f < e.from || f > e.to) continue;
        if (!seen.insert(e.name).second) {
          out.push_back(where + ": two children named " + e.name + " on frame " + std::to_string(f));
          break;
        }
      }
    }
  }
  // A symbol that holds itself would never finish building.
  std::function<bool(const std::string&, std::set<std::string>&)> cyclic = [&](const std::string& n,
                                                                               std::set<std::string>& path) {
    if (path.count(n)) return true;
    const SymbolDef* d = symbol(n);
    if (!d) return false;
    // `path` holds only the chain from the starting symbol down to this one. Erasing on the way
    // back lets a symbol be used twice side by side without counting as a cycle.
    path.insert(n);
    for (auto& e : d->entries)
      if (e.kind == TimelineEntry::Kind::Symbol && cyclic(e.symbol, path)) return true;
    path.erase(n);
    return false;
  };
  for (auto& [name, def] : symbols_) {
    std::set<std::string> path;
    if (cyclic(name, path)) out.push_back(def->sourceFile + ": " + name + " contains itself");
  }
  return out;
}

}  // namespace qm
