/*
 * Holds the two heading lines of the account cards while the user chooses or types them.
 * CardHeadings starts with the department and school texts, and each later choice or typed text
 * replaces the line concerned. Nothing reaches the session until HeadingsChooser::ok writes both
 * lines to dta(9) and dta(10).
 */
#include "catalogue/cardheadings.h"

#include "core/session.h"
#include "db/codec.h"

namespace mrv::catalogue {

namespace {

QString settingsText(const char* field) {
    WorkingSet& w = session().work();
    // A closed settings table gives an empty heading instead of an error.
    if (!w.isOpen(QStringLiteral("address"))) return {};
    db::Cursor& address = w[QStringLiteral("address")];
    if (address.eof()) address.top();
    return address.text(QString::fromLatin1(field)).trimmed();
}

QString cut(const QString& text) {
    return db::cutToChars(text, kHeadingWidth);
}

} // namespace

CardHeadings::CardHeadings()
    : affiliation_(cut(settingsText("sangkad1"))), unit_(cut(session().school.trimmed())) {}

// Typing leaves the chosen option as it was, so option and text can differ.
void CardHeadings::typeAffiliation(const QString& text) {
    affiliation_ = cut(text);
}

void CardHeadings::typeUnit(const QString& text) {
    unit_ = cut(text);
}

// Overwrites typed text, even when the same option is chosen again.
void CardHeadings::chooseAffiliation(AffiliationChoice c) {
    affiliationChoice_ = c;
    switch (c) {
    case AffiliationChoice::Department:
        affiliation_ = cut(settingsText("sangkad1"));
        break;
    case AffiliationChoice::Province:
        affiliation_ = cut(settingsText("sangkad2"));
        break;
    case AffiliationChoice::School:
        affiliation_ = cut(session().school.trimmed());
        break;
    }
}

void CardHeadings::chooseUnit(UnitChoice c) {
    unitChoice_ = c;
    switch (c) {
    case UnitChoice::School:
        unit_ = cut(session().school.trimmed());
        break;
    case UnitChoice::SuppliesOffice:
        unit_ = QStringLiteral("Marovin");
        break;
    case UnitChoice::SchoolDepartment: {
        // Takes the row on which kgroup stands now, so the table must be open and on the wanted
        // department before the call; a later move of that cursor does not change the heading.
        const db::Cursor& kgroup = session().work()[QStringLiteral("kgroup")];
        unit_ = cut(kgroup.text(QStringLiteral("part")).trimmed());
        break;
    }
    }
}

const std::array<HeadingOption, 3>& CardHeadings::affiliationOptions() {
    static const std::array<HeadingOption, 3> o = {
        {{QStringLiteral("กรม"), QStringLiteral("ระดับกรม")},
         {QStringLiteral("จังหวัด"), QStringLiteral("ระดับจังหวัด")},
         {QStringLiteral("โรงเรียน"), QStringLiteral("ชื่อโรงเรียน")}}};
    return o;
}

const std::array<HeadingOption, 3>& CardHeadings::unitOptions() {
    static const std::array<HeadingOption, 3> o = {
        {{QStringLiteral("โรงเรียน"), QStringLiteral("ชื่อโรงเรียน")},
         {QStringLiteral("งานพัสดุ"), QStringLiteral("Marovin")},
         {QStringLiteral("หน่วยงานในโรงเรียน"), QStringLiteral("เลือกหน่วยงานในโรงเรียน")}}};
    return o;
}

void HeadingsChooser::ok() const {
    Session& s = session();
    // Typed text is kept with its outer blanks until here, where they are removed.
    s.dta.set(9, headings.affiliation().trimmed());
    s.dta.set(10, headings.unit().trimmed());
}

} // namespace mrv::catalogue
