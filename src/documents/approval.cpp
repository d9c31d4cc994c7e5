/*
 * Builds the director's approval block into a document, and the fills that copy another document's
 * director into that block. approvalBlock adds the boxes, signer and buttons and returns their
 * references; directorCopies pairs each reference with a source, and directorRow shows those same
 * sources as columns beside the copies, so the block has to exist before either is called.
 */
#include "documents/approval.h"

#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents {

namespace parts {

namespace {

// A value that is not text counts as blank, and so does text of spaces only.
bool blankText(const db::Value& v) {
    return !v.isText() || v.toText().trimmed().isEmpty();
}

// A slice of the director one document names, or the block's default while that name is blank.
Source orDefault(const DirectorSource& s, const char* slice, Source fallback) {
    const Source stored = rules::sliceOf(slice);
    if (!s.fallback) return stored;
    const Source name = rules::sliceOf(s.name);
    // The name decides for every slice: with a blank name a stored rank is passed over for the
    // default, while with a name present a blank second position stays blank.
    return
        [stored, name, fallback](const Context& c) { return blankText(name(c)) ? fallback(c) : stored(c); };
}

} // namespace

ApprovalBlock approvalBlock(DocumentDef& d, const Approval& a) {
    ApprovalBlock b;
    b.director = directorSigner(d, a.page, a.slicePrefix, a.caption);
    Box date = parts::date(a.dateId, a.page, a.date, QStringLiteral("วันที่"));
    date.source = a.dateSource;
    b.date = d.add(date);
    d.signers.push_back({.id = QString::fromLatin1(a.slicePrefix) + QStringLiteral("_director"),
                         .page = a.page,
                         .rank = b.director.rank,
                         .name = b.director.name,
                         .position = b.director.pos1,
                         .position2 = b.director.pos2,
                         .date = b.date});
    d.add(directorButtons(a.page, b.director));
    d.add(dateButtons(b.date, a.page, {DateButton::Server}));
    return b;
}

std::vector<Fill> directorCopies(const ApprovalBlock& b, const DirectorSource& s) {
    std::vector<Fill> out = {
        {b.director.rank, orDefault(s, s.rank, rules::address("sadmin1"))},
        {b.director.name, orDefault(s, s.name, rules::address("admin1"))},
        {b.director.pos1, orDefault(s, s.pos1, rules::directorPosition(1))},
        {b.director.pos2, orDefault(s, s.pos2, rules::directorPosition(2))},
    };
    if (s.date && !b.date.isEmpty()) out.push_back({b.date, s.date});
    return out;
}

LinkRow directorRow(const ApprovalBlock& b, const DirectorSource& s) {
    const std::vector<Fill> copies = directorCopies(b, s);
    LinkRow r{.name = s.document, .columns = {}, .copies = copies};
    const char* columns[] = {"d_char30", "d_char60", "d_char70", "d_char70_1"};
    // Indexes follow the order directorCopies builds: 0 rank, 1 name, 2 and 3 positions; the
    // optional date comes after them.
    for (int i = 0; i < 4; ++i)
        r.columns.emplace_back(QString::fromLatin1(columns[i]), copies[size_t(i)].value);
    if (s.date) r.columns.emplace_back(QStringLiteral("d_tday"), rules::shownDate(s.date));
    return r;
}

} // namespace parts

} // namespace mrv::documents
