// Every screen of the demo, in the order the demo opens and renders them. A new screen is a file in
// this folder defining `extern const Screen kSomethingScreen{...}` and two lines here: its
// declaration and its entry.
#include "screen.h"

#include <array>

namespace demo {

extern const Screen kInputScreen;
extern const Screen kGraphicsScreen;
extern const Screen kScrollBarScreen;
extern const Screen kListScreen;

namespace {
const std::array<const Screen*, 4> kScreens = {
    &kInputScreen,
    &kGraphicsScreen,
    &kScrollBarScreen,
    &kListScreen,
};
} // namespace

std::span<const Screen* const> AllScreens() {
    return kScreens;
}

} // namespace demo
