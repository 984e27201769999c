// The push button control.
#pragma once

#include <memory>
#include <string>

#include "Control.h"

// A native push button that takes part in keyboard navigation.
class TButton : public TControl {
 public:
  std::string Caption;
  TNotifyEvent OnClick;

  int TabOrder() const override { return tabOrder_; }

  // Runs OnClick with this button as Sender, as a press does.
  void Click();

  void CreateHandle(platform::Window& window, TEventBoundary& events) override;
  bool SetProperty(std::string_view name, const TPropertyValue& value) override;
  bool SetEvent(std::string_view name, TNotifyEvent handler) override;

 private:
  static const TProperty<TButton> kProperties[];
  static const TEventProperty<TButton> kEvents[];

  int tabOrder_ = 0;
  std::unique_ptr<platform::Button> handle_;
};
