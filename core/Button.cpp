// The push button: its properties, its click event and its native control.
#include "Button.h"

#include "Exception.h"
#include "Form.h"

const TProperty<TButton> TButton::kProperties[] = {
    {"Caption", StoreString<TButton, &TButton::Caption>},
    {"TabOrder",
     [](TButton& button, const TPropertyValue& value) {
       int tabOrder = value.AsInteger();
       // Checked before the store, so a refused value leaves the old order in place. A negative
       // order would also clash with the -1 that TControl::TabOrder returns for a control that
       // never takes the focus.
       if (tabOrder < 0) throw EConvertError("a tab order cannot be negative");
       button.tabOrder_ = tabOrder;
     }},
};

const TEventProperty<TButton> TButton::kEvents[] = {
    {"OnClick", StoreHandler<TButton, &TButton::OnClick>},
};

void TButton::Click() {
  if (OnClick) OnClick(this);
}

// The press callback holds this button's address and a reference to events, so both must outlive
// the native control.
void TButton::CreateHandle(platform::Window& window, TEventBoundary& events) {
  handle_ = window.CreateButton({Caption, BoundsRect(), [this, &events] {
                                   DeliverEvent(events, [this] {
                                     Click();
                                     // A handler that failed has had its error dialog instead.
                                     if (TForm* form = Parent()) form->AnnounceChanges();
                                   });
                                 }});
}

bool TButton::SetProperty(std::string_view name, const TPropertyValue& value) {
  return SetFromTable(kProperties, *this, name, value) || TControl::SetProperty(name, value);
}

bool TButton::SetEvent(std::string_view name, TNotifyEvent handler) {
  // The handler is passed on unmoved here, since the base class still needs it when this table has
  // no such event.
  return SetFromTable(kEvents, *this, name, handler) ||
         TControl::SetEvent(name, std::move(handler));
}
