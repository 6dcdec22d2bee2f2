#pragma once
// The real window with each control's widget by its name, as its class, for the tests and the
// benchmarks: the window itself keeps them only in its table (TMainWindow::Control).
#include "desktop/MainWindow.h"

namespace pondrel {

template <TKind kind>
struct TWidgetOf;
template <> struct TWidgetOf<TKind::Plane> { using Type = TImageView; };
template <> struct TWidgetOf<TKind::Panel> { using Type = TPanel; };
template <> struct TWidgetOf<TKind::Box> { using Type = TEdit; };
template <> struct TWidgetOf<TKind::Button> { using Type = TBitBtn; };
template <> struct TWidgetOf<TKind::Note> { using Type = TMemo; };

class TNamedWindow : public TMainWindow {
public:
    template <TControl control>
    typename TWidgetOf<KindOf(control)>::Type* Widget() const {
        return static_cast<typename TWidgetOf<KindOf(control)>::Type*>(Control(control));
    }

#define PONDREL_NAMED_WIDGET(name) typename TWidgetOf<KindOf(TControl::name)>::Type* const name = Widget<TControl::name>();
    PONDREL_CONTROLS(PONDREL_NAMED_WIDGET)
#undef PONDREL_NAMED_WIDGET
};

}  // namespace pondrel
