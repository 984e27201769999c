// The errors the class library raises.
#pragma once

#include <stdexcept>

// The base of the errors the class library raises; what() is the message shown to the user.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A form description that cannot be read or applied; the message names the line.
class EFormError : public Exception {
 public:
  using Exception::Exception;
};
