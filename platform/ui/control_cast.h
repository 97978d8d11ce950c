#pragma once
// A control's window object taken as its control class. A dialog's item is
// the object that owns the control's window, which need not be of the
// control's class: a page may wrap an edit in a window class of its own. A
// cast taken on trust would call an edit's members on an object that is no
// edit, which only a sanitizer build notices; this cast is checked, and the
// wrong class is the program's fault, thrown with both classes named.

#include "platform/ui/wnd.h"

#include <stdexcept>
#include <typeinfo>

namespace vyx {

class WrongControlClass : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowWrongControlClass(const CWnd& wnd, const std::type_info& wanted);
} // namespace detail

// `wnd` as a `Control`: nullptr for nullptr (no such item), and
// WrongControlClass thrown for a window object of another class.
template <class Control> Control* ControlCast(CWnd* wnd) {
    if (!wnd)
        return nullptr;
    if (auto* control = dynamic_cast<Control*>(wnd))
        return control;
    detail::ThrowWrongControlClass(*wnd, typeid(Control));
}

} // namespace vyx
