#pragma once

#include <QString>

#include <variant>

namespace quorvix {

/// What a field, a grid cell or a setting holds: Null, a Boolean, a number or a text.
/// The conversions never fail, so that a damaged file can still be read.
class Value {
 public:
  Value() = default;
  Value(bool flag) : data(flag) {}
  Value(int number) : data(qint64{number}) {}
  Value(qint64 number) : data(number) {}
  Value(double number) : data(number) {}
  Value(QString text) : data(std::move(text)) {}
  Value(const char* text) : data(QString(text)) {}
  Value(const void*) = delete;

  /// The one-character text with code 0, which stands for an empty text in the project file.
  static Value StoredEmptyText() { return QString(QChar(0)); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  bool IsBool() const { return std::holds_alternative<bool>(data); }
  bool IsInteger() const { return std::holds_alternative<qint64>(data); }
  bool IsDouble() const { return std::holds_alternative<double>(data); }
  bool IsText() const { return std::holds_alternative<QString>(data); }

  /// Null is 0, true is -1, and a text is its leading numeric part.
  double ToDouble() const;
  /// Rounded, and held within the range of the type.
  int ToInt() const;
  qint64 ToInt64() const;
  bool ToBool() const { return ToDouble() != 0; }
  /// Null and the stored empty text are empty; numbers follow the regional settings.
  QString ToText() const;

  template <typename Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), data);
  }

  /// Numbers and Booleans compare by their amount, texts letter for letter.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, qint64, double, QString> data;
};

/// Makes one visitor of several lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace quorvix
