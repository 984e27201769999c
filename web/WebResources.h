// Files the build compiled into the program, by name (see web/EmbedResource.cmake).
#pragma once

#include <string>
#include <string_view>

namespace web {

// The embedded file's text; an Exception when the program carries none of that name.
std::string CarriedResource(std::string_view name);

// One static object per embedded file registers it before main.
struct ResourceRegistration {
  ResourceRegistration(std::string_view name, std::string_view content);
};

}  // namespace web
