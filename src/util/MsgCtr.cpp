/*
 * Keeps one run-wide map from text keys to a value that is either a flag or a text. The accessors
 * reach it through dict(), which throws until InitializeMCD has run. That happens inside
 * CatchAll::run, where the readers name false or the empty text as their fallback.
 */
#include "util/MsgCtr.h"

#include <map>
#include <memory>
#include <variant>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace MsgCtr {
namespace {

using Value = std::variant<bool, QString>;
using Dictionary = std::map<QString, Value>;

// Returned by reference so that InitializeMCD can fill the pointer and ResetForTests can empty it;
// null means the dictionary does not exist.
std::unique_ptr<Dictionary>& mcd() {
  static std::unique_ptr<Dictionary> d;
  return d;
}

// The dictionary; before InitializeMCD this fails like any use of a missing object.
Dictionary& dict() {
  if (!mcd()) throw NilObjectException(QStringLiteral("The message centre does not exist yet."));
  return *mcd();
}

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("MsgCtr"), method); }

}  // namespace

void InitializeMCD() {
  CatchAll::run(where("InitializeMCD"), [] {
    if (!mcd()) mcd() = std::make_unique<Dictionary>();
  });
}

void SetTrueFalse(const QString& key, bool value) {
  CatchAll::run(where("SetTrueFalse"), [&] { dict()[key] = value; });
}

void SetString(const QString& key, const QString& value) {
  CatchAll::run(where("SetString"), [&] { dict()[key] = value; });
}

bool GetTrueFalse(const QString& key) {
  return CatchAll::run(where("GetTrueFalse"), false, [&] {
    const Dictionary& d = dict();
    const auto it = d.find(key);
    // The lookup uses find() because operator[] would insert the missing key, and HasKey would
    // then answer true for it.
    if (it == d.end()) return false;
    // get_if gives null when the entry holds a text, so the std::get below cannot throw.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return std::get<QString>(it->second) == QLatin1String("True");
  });
}

QString GetString(const QString& key) {
  return CatchAll::run(where("GetString"), QString(), [&] {
    const Dictionary& d = dict();
    const auto it = d.find(key);
    if (it == d.end()) return QString();
    if (const bool* b = std::get_if<bool>(&it->second))
      return *b ? QStringLiteral("True") : QStringLiteral("False");
    return std::get<QString>(it->second);
  });
}

void DeleteSpecificKey(const QString& key) {
  CatchAll::run(where("DeleteSpecificKey"), [&] { dict().erase(key); });
}

bool HasKey(const QString& key) {
  return CatchAll::run(where("HasKey"), false, [&] { return dict().count(key) > 0; });
}

void ResetForTests() { mcd().reset(); }

}  // namespace MsgCtr
