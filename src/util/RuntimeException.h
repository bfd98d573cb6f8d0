#pragma once
// The program's own failure type: a message and an error number, as every
// report shows them. Any std::exception counts as a runtime failure too; its
// error number is 0 and its message is what().
#include <QString>
#include <cstdint>
#include <exception>
#include <string>

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(QString message = {}, std::int64_t errorNumber = 0)
      : message_(std::move(message)), errorNumber_(errorNumber), utf8_(message_.toStdString()) {}

  const QString& message() const { return message_; }
  std::int64_t errorNumber() const { return errorNumber_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  QString message_;
  std::int64_t errorNumber_;
  std::string utf8_;
};

// A value that should be there is missing (an empty array, a null object).
class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// An index outside an array.
class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// An argument outside what an operation accepts (NaN, infinity, a bad range).
class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// Text that could not be read as what it should be (a damaged file, bad JSON).
class InvalidFormatException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};

// A file or folder that could not be read or written.
class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
