// Files the build compiled into the program, by name (see web/EmbedResource.cmake).
#pragma once

#include <optional>
#include <string_view>

namespace web {

std::optional<std::string_view> FindResource(std::string_view name);

// One static object per embedded file registers it before main.
struct ResourceRegistration {
  ResourceRegistration(std::string_view name, std::string_view content);
};

}  // namespace web
