#pragma once
// The forms behind the menu codes. The program's entry registers an opener for each entry whose
// subsystem stands; the dispatcher runs it after the entry's gates and year choice. A code without
// an opener is shown disabled in the menu and the toolbar, and the dispatcher does nothing for it.
#include <functional>
#include <map>

namespace mrv {

class MenuRegistry {
public:
    // The entry's form, run modally; what it leaves is read from dta and the tables.
    void set(int code, std::function<void()> open);
    // An entry whose caller acts on its result (the restore, 118: true when data was restored).
    void setWithResult(int code, std::function<bool()> open);
    void remove(int code);
    void clear() { openers_.clear(); }

    bool has(int code) const { return openers_.count(code) > 0; }
    // Runs the opener; false when there is none or it answered false.
    bool open(int code) const;

private:
    std::map<int, std::function<bool()>> openers_;
};

MenuRegistry& menuRegistry();

} // namespace mrv
