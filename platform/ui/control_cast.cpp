/*
 * Throws the error for a control whose window object has the wrong class, naming both classes
 * readably.
 */
#include "platform/ui/control_cast.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the name with malloc, so free must release it; on failure the raw
    // type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}
} // namespace

void vyx::detail::ThrowWrongControlClass(const CWnd& wnd, const std::type_info& wanted) {
    throw WrongControlClass("the window object of control " + std::to_string(wnd.GetDlgCtrlID()) +
                            " is a " + ReadableName(typeid(wnd)) + ", not a " +
                            ReadableName(wanted));
}
