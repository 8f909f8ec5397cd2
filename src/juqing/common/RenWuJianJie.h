// The character profile card: portrait in the current outfit, name, data
// lines, stamina (on the play screen) and introduction. Opened from the
// ranks bar during a play, or from the endings page's gallery. A release on
// the small portrait `s_rw` cycles the unlocked outfits; any other release
// on the card closes it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

struct ProfileRecord {
  std::string name;
  int sex = 0;                // 0 not given, 1 male, 2 female, 3 female in appearance only
  int age = -1;               // -1 not given
  int ageKind = 0;            // 0 plain, 1 age at death, 2 apparent age
  std::vector<double> birth;  // [month, day], or empty
  double height = -1;         // cm, -1 not given
  double weight = -1;         // kg, -1 not given
};

class RenWuJianJie {
 public:
  static constexpr int kRecords = 13;  // 1..12, entry 0 empty
  RenWuJianJie(Ctx& ctx, int index);
  ~RenWuJianJie();
  bool shown() const { return !closed_; }
  Clip* clip() const { return clip_.get(); }
  // The card's release handler.
  void mouseUp();

  // --- the tables and the line formatters
  static const ProfileRecord& xm(int i);
  static const std::string& jj(int i);
  static std::string f_sex(int code);
  static std::string f_age(int age, int kind);
  static bool checkDate(const std::vector<double>& birth);
  static int setSign(int month, int day);  // 1..12, from 白羊
  static std::string f_birth(const std::vector<double>& birth);
  static std::string f_height(double cm);
  static std::string f_weight(double kg);
  static std::string f_introduction(int i);
  static std::string f_introduction(int i, int outfit);  // as the outfit worn has it
  // t_info for character i; with stamina when the play screen is shown.
  static std::string info(int i, bool withPower, double power, int outfit = 0);

 private:
  int outfit() const;
  bool nameKnown() const;  // "???" on the card until then
  void close();
  Ctx& ctx_;
  int index_;
  bool inPlay_;
  bool closed_ = false;
  std::shared_ptr<Clip> clip_;
  uint64_t listener_ = 0;
};

}  // namespace qm
