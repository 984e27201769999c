// The text format of form descriptions and the tree it is read into.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PropertyValue.h"

// A form description's text, one item a line:
//   object Name: Class      opens an object
//   Property = value        an integer, a 'single-quoted' UTF-8 string ('' is a quote) or an
//                           identifier
//   end                     closes the innermost open object
// Blank lines are ignored, leading and trailing blanks too.
struct TObjectDescription {
  struct Property {
    std::string name;
    TPropertyValue value;
    int line = 0;
  };

  std::string name;
  std::string className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<TObjectDescription> children;
};

constexpr int kMaxObjectNesting = 16;

// Reads the one top-level object; throws EFormError naming the line of the first fault.
TObjectDescription ReadFormDescription(std::string_view text);
