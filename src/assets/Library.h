// The asset library: every clip definition found in assets/clips/*.json,
// by symbol name. See docs/ASSETS.md for the file format.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/Catalogue.h"
#include "runtime/Symbol.h"

namespace qm {

class Library {
 public:
  // Loads every *.json below `clipsDir`; problems are collected in errors().
  bool loadDir(const std::string& clipsDir);
  // Loads one JSON document (tests, tools).
  bool loadText(const std::string& json, const std::string& sourceName);
  const SymbolDef* symbol(const std::string& name) const;
  bool has(const std::string& name) const { return symbol(name) != nullptr; }
  const std::map<std::string, std::unique_ptr<SymbolDef>>& symbols() const { return symbols_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Every symbol reference resolves, names are unique per frame, frames and
  // labels are in range. Returns the problems found (empty: valid).
  std::vector<std::string> validate() const;
  std::string assetsRoot;  // folder holding clips/, sounds/, pictures/, i18n/

  // The catalogues of assets/i18n/<code>/ (one per language besides the
  // Chinese source); null for a language without one.
  void loadCatalogues(const std::string& i18nDir);
  const Catalogue* catalogue(const std::string& code) const;
  const std::map<std::string, Catalogue>& catalogues() const { return catalogues_; }

  // The library of `assetsRoot` (its clips/ folder), loaded on the first
  // call and then handed out read-only for the rest of the process: tests
  // start hundreds of games, and loading is most of starting one.
  static std::shared_ptr<const Library> shared(const std::string& assetsRoot);

 private:
  bool loadDoc(const nlohmann::json& doc, const std::string& sourceName);
  std::map<std::string, std::unique_ptr<SymbolDef>> symbols_;
  std::vector<std::string> errors_;
  std::map<std::string, Catalogue> catalogues_;
};

}  // namespace qm
