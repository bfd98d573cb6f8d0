#include "design/DesignText.h"

#include <QSet>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "util/CatchAll.h"

namespace {

using ojson = nlohmann::ordered_json;

// The dictionary's keys are unique, so members are appended straight to the
// object's vector: the object's own insert looks every key up first, which
// made writing a large design quadratic.
ojson toJson(const DesignDict& kd) {
  ojson obj = ojson::object();
  auto& members = static_cast<std::vector<std::pair<const std::string, ojson>>&>(obj.get_ref<ojson::object_t&>());
  members.reserve(size_t(kd.size()));
  for (const auto& [key, value] : kd) {
    std::string k = key.toStdString();
    switch (value.kind()) {
      case KDValue::Kind::Int64:
        members.emplace_back(std::move(k), value.toInt64());
        break;
      case KDValue::Kind::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
          throw InvalidArgumentException(
              QStringLiteral("The design value \"%1\" is not a finite number and cannot be written").arg(key));
        members.emplace_back(std::move(k), d);
        break;
      }
      case KDValue::Kind::Text:
        members.emplace_back(std::move(k), value.toText().toStdString());
        break;
    }
  }
  return obj;
}

// Builds the dictionary straight from the parser's events, so that the raw
// text of every number is seen (an integer too large for int64 would
// otherwise come back silently as a double) and anything but a flat object of
// numbers and strings stops the parse.
class FlatObjectReader : public nlohmann::json_sax<ojson> {
 public:
  DesignDict dict;
  QString error;
  QStringList duplicateKeys;

  bool null() override { return refuse(QStringLiteral("holds an empty value (null)")); }
  bool boolean(bool) override { return refuse(QStringLiteral("holds a true/false value")); }
  bool number_integer(number_integer_t v) override { return put(KDValue(static_cast<std::int64_t>(v))); }
  bool number_unsigned(number_unsigned_t v) override {
    if (v > static_cast<number_unsigned_t>(INT64_MAX)) return refuse(QStringLiteral("holds a whole number too large"));
    return put(KDValue(static_cast<std::int64_t>(v)));
  }
  bool number_float(number_float_t v, const string_t& raw) override {
    // A number written without point or exponent is a whole number that did
    // not fit 64 bits.
    if (raw.find_first_of(".eE") == std::string::npos) return refuse(QStringLiteral("holds a whole number too large"));
    if (!std::isfinite(v)) return refuse(QStringLiteral("holds a number too large"));
    return put(KDValue(static_cast<double>(v)));
  }
  bool string(string_t& s) override { return put(KDValue(QString::fromStdString(s))); }
  bool binary(binary_t&) override { return refuse(QStringLiteral("holds binary data")); }
  bool start_object(std::size_t) override {
    if (depth_ > 0) return refuse(QStringLiteral("holds a nested object"));
    ++depth_;
    return true;
  }
  bool key(string_t& k) override {
    key_ = QString::fromStdString(k);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return refuse(QStringLiteral("holds a list")); }
  bool end_array() override { return false; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception&) override {
    if (error.isEmpty()) error = QStringLiteral("is not valid JSON (at character %1)").arg(pos);
    return false;
  }

 private:
  bool put(KDValue v) {
    if (depth_ != 1) return refuse(QStringLiteral("is not a JSON object"));
    if (dict.contains(key_) && !repeated_.contains(key_)) {
      repeated_.insert(key_);
      duplicateKeys << key_;
    }
    dict.set(key_, std::move(v));
    return true;
  }
  bool refuse(const QString& why) {
    if (error.isEmpty()) error = why;
    return false;
  }
  int depth_ = 0;
  QString key_;
  QSet<QString> repeated_;
};

}  // namespace

namespace DesignText {

QString pretty(const DesignDict& kd) {
  return QString::fromStdString(toJson(kd).dump(4, ' ', false, ojson::error_handler_t::replace));
}

QString compact(const DesignDict& kd) {
  return QString::fromStdString(toJson(kd).dump(-1, ' ', false, ojson::error_handler_t::replace));
}

ReadResult read(const QString& text) {
  ReadResult r;
  const QByteArray utf8 = text.toUtf8();
  if (utf8.size() > kMaxDesignBytes) {
    r.error = QStringLiteral("The design text is too large to be a design.");
    return r;
  }
  FlatObjectReader sax;
  bool ok = false;
  try {
    ok = ojson::sax_parse(utf8.constData(), utf8.constData() + utf8.size(), &sax);
  } catch (const std::exception& e) {
    ok = false;
    if (sax.error.isEmpty()) sax.error = QStringLiteral("is not valid JSON");
  }
  if (!ok) {
    r.error = QStringLiteral("The design text ") + (sax.error.isEmpty() ? QStringLiteral("is not valid JSON") : sax.error) +
              QLatin1Char('.');
    return r;
  }
  r.ok = true;
  r.dict = std::move(sax.dict);
  r.duplicateKeys = std::move(sax.duplicateKeys);
  return r;
}

}  // namespace DesignText

namespace CM {

bool IsJSON_Design(const QString& text) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("CM"), QStringLiteral("IsJSON_Design")), false, [&] {
    static const QString kPretty = QStringLiteral("{\n    \"Name\":");
    static const QString kCompact = QStringLiteral("{\"Name\":");
    // Letter case is not held against a file ("name" passes): this only says
    // whether to try reading it; the reader decides the rest.
    return text.startsWith(kPretty, Qt::CaseInsensitive) || text.startsWith(kCompact, Qt::CaseInsensitive);
  });
}

}  // namespace CM
