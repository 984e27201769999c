// The table of the files the build compiled into the program.
#include "WebResources.h"

#include <map>

#include "core/Exception.h"

namespace web {
namespace {

std::map<std::string, std::string_view, std::less<>>& Resources() {
  static std::map<std::string, std::string_view, std::less<>> resources;
  return resources;
}

}  // namespace

std::string CarriedResource(std::string_view name) {
  auto found = Resources().find(name);
  if (found == Resources().end()) {
    throw Exception("the program carries no resource " + std::string(name));
  }
  return std::string(found->second);
}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view content) {
  Resources().emplace(std::string(name), content);
}

}  // namespace web
