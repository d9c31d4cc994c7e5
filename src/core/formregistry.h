#pragma once
// The registry of forms by name. Each subsystem lists its forms in it at start-up, one line per form:
// the form's short name ("fschool"), its title, the rights index that gates it (the position of its
// digit in login.menupass, 0 for none), a one-line explanation and its opener. Whatever opens a form
// by name goes through it: the menu dispatcher (a menu code names its form), the case hub's button
// board (the name in dta(4)), one form opening another of another subsystem. A form whose subsystem
// is not built is absent, and a menu line, toolbar button or board button that would open it is
// shown disabled. The list doubles as the list of the short form names and what each is for.
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace mrv {

struct FormEntry {
    QString name;  // "fschool"
    QString title; // "กำหนด สังกัด/ที่อยู่"
    int rights = 0;
    QString about; // one line
    // Runs the form modally; true for a form whose caller acts on its result (the restore: data
    // restored), false otherwise.
    std::function<bool()> open;
};

class FormRegistry {
public:
    // Lists a form; an entry of the same name is replaced.
    void add(FormEntry entry);
    // A form without a result of its own: its opener never answers true.
    void add(const QString& name, const QString& title, int rights, const QString& about,
             std::function<void()> open);
    // Lists what `fill` adds when the registry is first read (any lookup, set or remove), not now: a
    // subsystem whose list is costly to make (the documents build every declaration) keeps it from
    // the start-up. An entry listed by then under a name it adds stays.
    void addLater(std::function<void(FormRegistry&)> fill);
    // Gives a form another opener (a stand-in in a test), listing it when it is not yet.
    void set(const QString& name, std::function<void()> open);
    void setWithResult(const QString& name, std::function<bool()> open);
    void remove(const QString& name);
    void clear() {
        forms_.clear();
        pending_.clear();
    }

    bool has(const QString& name) const;
    const FormEntry* find(const QString& name) const;
    // Runs the form; false when it is absent or answered false.
    bool open(const QString& name) const;
    // Every form listed, by name.
    std::vector<FormEntry> entries() const;

private:
    void settle() const;

    mutable std::map<QString, FormEntry> forms_;
    mutable std::vector<std::function<void(FormRegistry&)>> pending_;
};

FormRegistry& formRegistry();

} // namespace mrv
