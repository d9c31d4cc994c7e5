#include "core/menuregistry.h"

namespace mrv {

void MenuRegistry::set(int code, std::function<void()> open) {
    if (!open) {
        remove(code);
        return;
    }
    // A form without a result never counts as one that answered true.
    openers_[code] = [open = std::move(open)] {
        open();
        return false;
    };
}

void MenuRegistry::setWithResult(int code, std::function<bool()> open) {
    if (!open) {
        remove(code);
        return;
    }
    openers_[code] = std::move(open);
}

void MenuRegistry::remove(int code) {
    openers_.erase(code);
}

bool MenuRegistry::open(int code) const {
    auto it = openers_.find(code);
    if (it == openers_.end()) return false;
    // A copy: the opener may change the registry while it runs.
    const std::function<bool()> f = it->second;
    return f();
}

MenuRegistry& menuRegistry() {
    static MenuRegistry r;
    return r;
}

} // namespace mrv
