#include "documents/forms/formhost.h"

#include "core/formregistry.h"
#include "core/session.h"
#include "settings/forms/picker.h"
#include "ui/form.h"

namespace mrv::documents {

namespace {

using settings::PersonBuffer;

db::Cursor& work(const char* table) {
    return session().work()[QString::fromLatin1(table)];
}

// The person buffer loaded with the block's parts, the picker run, and on a choice its three parts
// (with the staff number of the row chosen, for the pickers over namebu).
std::optional<Person> pickPerson(const Person& loaded, bool (*picker)(), const char* table) {
    PersonBuffer::load(loaded.rank, loaded.name, loaded.position);
    if (!picker()) return std::nullopt;
    Person p{PersonBuffer::rank(), PersonBuffer::name(), PersonBuffer::position(), 0};
    if (table) {
        db::Cursor& c = work(table);
        if (!c.eof()) p.idno = c.number(QStringLiteral("idno")).toInt64();
    }
    return p;
}

} // namespace

std::optional<Person> FormHost::staff(const Person& loaded) {
    return pickPerson(loaded, settings::fnamebu2, "namebu");
}

std::optional<Person> FormHost::committee(const Person& loaded) {
    return pickPerson(loaded, settings::fnamebu3, "namebu");
}

std::optional<Person> FormHost::officer(const Person& loaded) {
    return pickPerson(loaded, settings::fperson3, nullptr);
}

std::optional<Person> FormHost::departmentPerson(bool head) {
    // The chooser always ends on a department: the officer or head of its row of the year.
    settings::fedpart2();
    const db::Cursor& g = work("group");
    if (g.eof()) return Person{};
    auto text = [&g](const char* f) { return g.text(QString::fromLatin1(f)); };
    return head ? Person{text("shadmin"), text("hadmin"), text("phadmin"), 0}
                : Person{text("sadmin"), text("admin"), text("padmin"), 0};
}

std::optional<Department> FormHost::department() {
    if (!settings::fedpart1()) return std::nullopt;
    const db::Cursor& k = work("kgroup");
    if (k.eof()) return std::nullopt;
    return Department{k.text(QStringLiteral("part")), k.number(QStringLiteral("idno")).toInt64(),
                      k.text(QStringLiteral("yopart"))};
}

std::optional<Project> FormHost::project() {
    if (!settings::runPicker(settings::fjad104Def())) return std::nullopt;
    const db::Cursor& b = work("boko");
    if (b.eof()) return std::nullopt;
    return Project{b.text(QStringLiteral("part")), b.text(QStringLiteral("krongkan"))};
}

void FormHost::valueDialog() {
    formRegistry().open(QStringLiteral("f2money"));
}

void FormHost::caseViewer() {
    formRegistry().open(QStringLiteral("f2a"));
}

void FormHost::openForm(const QString& name) {
    if (form_)
        form_->runHidden([&name] { formRegistry().open(name); });
    else
        formRegistry().open(name);
}

bool HiddenPrints::print(const PrintJob& job) {
    bool printed = false;
    if (form_)
        form_->runHidden([&] { printed = inner_.print(job); });
    else
        printed = inner_.print(job);
    return printed;
}

} // namespace mrv::documents
