// The base of the controls a form holds: position, size, parent and tab order.
#pragma once

#include "Component.h"
#include "DeliverEvent.h"
#include "Geometry.h"
#include "Platform.h"
#include "PropertyTable.h"

class TForm;

// A control placed on a form at a fixed position relative to the form's client area.
class TControl : public TComponent {
 public:
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  TBounds BoundsRect() const { return {Left, Top, Width, Height}; }
  TForm* Parent() const { return parent_; }
  void SetParent(TForm* parent) { parent_ = parent; }

  // Position among the controls that take the keyboard focus; -1 for one that never does.
  virtual int TabOrder() const { return -1; }
  // Creates the native control in the parent's window; its events enter the program through
  // the boundary given.
  virtual void CreateHandle(platform::Window& /*window*/, TEventBoundary& /*events*/) {}
  // After a handler run by a press has returned: tells screen readers what it changed here.
  virtual void AnnounceChanges() {}

  bool SetProperty(std::string_view name, const TPropertyValue& value) override;

 private:
  static const TProperty<TControl> kProperties[];

  TForm* parent_ = nullptr;
};
