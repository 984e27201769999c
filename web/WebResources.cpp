// The table of the files the build compiled into the program.
#include "WebResources.h"

#include <map>
#include <string>

namespace web {
namespace {

std::map<std::string, std::string_view, std::less<>>& Resources() {
  static std::map<std::string, std::string_view, std::less<>> resources;
  return resources;
}

}  // namespace

std::optional<std::string_view> FindResource(std::string_view name) {
  auto found = Resources().find(name);
  if (found == Resources().end()) return std::nullopt;
  return found->second;
}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view content) {
  Resources().emplace(std::string(name), content);
}

}  // namespace web
