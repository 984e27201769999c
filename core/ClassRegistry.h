// Creates controls by the class name a form description gives.
#pragma once

#include <memory>
#include <string_view>

class TControl;

// Creates a control of a class named in a form description; null for a class we do not have.
std::unique_ptr<TControl> CreateControlOfClass(std::string_view className);
