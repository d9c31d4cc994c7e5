/*
 * Builds the values and link rows with which a later document cites the request memo and the
 * approval report. storedElse and dateOr wrap sources in closures that choose between a stored
 * value and a default only when called with a case context. executive, requestDirector and
 * approvalDirector group such sources into a Cited, which fills and signerRow then pair part by
 * part with a form's boxes.
 */
#include "documents/citations.h"

#include "core/thaitext.h"
#include "db/codec.h"
#include "documents/approval.h"
#include "documents/model.h"
#include "documents/parts.h"
#include "documents/rules.h"

namespace mrv::documents::citations {

namespace {

// Text made only of blanks, such as a padded empty slice, counts as unwritten, and so does a value
// that is not text.
bool blankText(const db::Value& v) {
    return !v.isText() || v.toText().trimmed().isEmpty();
}

} // namespace

Source approvalNumber() {
    return [](const Context& c) { return db::Value(c.slice("anu_number").toText() + u' '); };
}

Source approvalAddressee() {
    return storedElse(rules::sliceOf("anu_addressee"), rules::sliceOf("anu_addressee"),
                      rules::text(db::padToChars(QStringLiteral("หัวหน้าเจ้าหน้าที่"), 70)));
}

Source storedElse(Source decider, Source stored, Source fallback) {
    // The decider need not be the value returned: with a director's name stored but the rank
    // blank, the blank rank is returned and not the executive's, so one signer is not mixed from
    // two people.
    return [decider = std::move(decider), stored = std::move(stored), fallback = std::move(fallback)](
               const Context& c) { return blankText(decider(c)) ? fallback(c) : stored(c); };
}

Cited executive() {
    return {rules::address("sadmin1"),
            rules::address("admin1"),
            rules::directorPosition(1),
            rules::directorPosition(2),
            {}};
}

Cited requestDirector() {
    const Source name = rules::sliceOf("nob_director_name");
    const Cited exec = executive();
    return {storedElse(name, rules::sliceOf("nob_director_rank"), exec.rank),
            storedElse(name, name, exec.name),
            storedElse(name, rules::sliceOf("nob_director_pos1"), exec.pos1),
            storedElse(name, rules::sliceOf("nob_director_pos2"), exec.pos2), rules::field("dayb3")};
}

// Name and rank hang on the stored name, both position lines on the stored first position. A
// report with a name but no positions therefore gives that name with the executive's positions.
Cited approvalDirector(DateFallback fallback) {
    const Source name = rules::sliceOf("anu_director_name");
    const Source pos1 = rules::sliceOf("anu_director_pos1");
    const Cited exec = executive();
    const Source stored = rules::sliceOf("anu_director_date");
    const Source otherwise =
        fallback == DateFallback::ApprovalDate ? rules::field("d_anu3") : rules::serverDate();
    return {storedElse(name, rules::sliceOf("anu_director_rank"), exec.rank),
            storedElse(name, name, exec.name), storedElse(pos1, pos1, exec.pos1),
            storedElse(pos1, rules::sliceOf("anu_director_pos2"), exec.pos2), dateOr(stored, otherwise)};
}

std::vector<Fill> fills(const SignerBoxes& b, const Cited& cited) {
    std::vector<Fill> out;
    const std::pair<const BoxRef*, const Source*> parts[] = {{&b.rank, &cited.rank},
                                                             {&b.name, &cited.name},
                                                             {&b.pos1, &cited.pos1},
                                                             {&b.pos2, &cited.pos2},
                                                             {&b.date, &cited.date}};
    // A part is dropped when the form has no box for it or the signer has no source for it, as
    // with the executive's date. Calling an empty source would throw.
    for (const auto& [box, source] : parts)
        if (!box->isEmpty() && *source) out.push_back({*box, *source});
    return out;
}

LinkRow signerRow(const QString& source, const SignerBoxes& b, const Cited& cited) {
    LinkRow row{.name = source, .columns = {}, .copies = fills(b, cited)};
    const std::tuple<const BoxRef*, const Source*, const char*> columns[] = {
        {&b.rank, &cited.rank, "d_char30"},
        {&b.name, &cited.name, "d_char60"},
        {&b.pos1, &cited.pos1, "d_char70_1"},
        {&b.pos2, &cited.pos2, "d_char70_2"},
        {&b.date, &cited.date, "d_tday"}};
    // Only the displayed date passes through shownDate; the copies keep the plain source, so a
    // pick puts the date itself into the box.
    for (const auto& [box, value, column] : columns)
        if (!box->isEmpty() && *value)
            row.columns.emplace_back(QString::fromLatin1(column), std::string_view(column) == "d_tday"
                                                                      ? rules::shownDate(*value)
                                                                      : *value);
    return row;
}

LinkRow valueRow(const QString& source, const char* column, const Source& value, std::vector<BoxRef> boxes) {
    LinkRow row{.name = source, .columns = {{QString::fromLatin1(column), value}}, .copies = {}};
    if (std::string_view(column) == "d_tday") row.columns.front().second = rules::shownDate(value);
    // Unlike fills, this does not test for empty handles, so callers pass boxes that were added.
    for (const BoxRef& b : boxes)
        row.copies.push_back({b, value});
    return row;
}

std::vector<LinkRow> dateRows(const BoxRef& box) {
    return {valueRow(parts::kReceipt, "d_tday", rules::field("daybj"), {box}),
            valueRow(kRequestMemo, "d_tday", rules::field("d_note"), {box}),
            valueRow(kApprovalReport, "d_tday", rules::field("d_anu"), {box})};
}

// The memo's row offers its slice as stored, blank included, while the report's row offers the
// default wording when nothing is stored.
std::vector<LinkRow> addresseeRows(const BoxRef& box) {
    return {valueRow(kRequestMemo, "d_char70_1", rules::sliceOf("nob_addressee"), {box}),
            valueRow(kApprovalReport, "d_char70_1", approvalAddressee(), {box})};
}

Source dateOr(Source date, Source fallback) {
    return [date = std::move(date), fallback = std::move(fallback)](const Context& c) {
        const db::Value d = date(c);
        // A value of date type can still hold an empty QDate, so both tests are needed before the
        // fallback is passed over.
        return d.isDate() && d.toDate().isValid() ? d : fallback(c);
    };
}

} // namespace mrv::documents::citations
