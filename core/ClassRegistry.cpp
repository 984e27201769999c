// The control classes a form description may name, and how each is made.
#include "ClassRegistry.h"

#include "Button.h"
#include "Image.h"

namespace {

template <class ControlClass>
std::unique_ptr<TControl> Make() {
  return std::make_unique<ControlClass>();
}

struct RegisteredClass {
  std::string_view name;
  std::unique_ptr<TControl> (*create)();
};

constexpr RegisteredClass kClasses[] = {
    {"TButton", &Make<TButton>},
    {"TImage", &Make<TImage>},
};

}  // namespace

std::unique_ptr<TControl> CreateControlOfClass(std::string_view className) {
  for (const auto& registered : kClasses) {
    if (registered.name == className) return registered.create();
  }
  return nullptr;
}
