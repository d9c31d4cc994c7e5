// The case's item lines on the request memos' pages: f2nob3's line list and the attachments' pages.
#include "cases/caserow.h"
#include "cases/codes.h"
#include "cases/totals.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "documents/continuation.h"
#include "documents/model.h"
#include "documents/requests/requests.h"

namespace mrv::documents::requests {

namespace {

constexpr int kLineWidth = 250;

} // namespace

// Rounds up to pages of 20 rows: 20 lines give 19 / 20 + 1 = 1 page, 21 give 2. A zero or negative
// count still gives one page.
int attachmentPages(int orderline) {
    return orderline <= 0 ? 1 : (orderline - 1) / 20 + 1;
}

void fillNob3Lines(const Context& c) {
    db::Cursor& buffer = session().work()[QStringLiteral("prtemp1")];
    clearln();
    auto put = [&buffer](int n, const QString& line) {
        // Padded or cut to exactly kLineWidth characters, so a longer row loses its end.
        buffer.set(QStringLiteral("ln%1").arg(n), line.leftJustified(kLineWidth, u' ', true));
    };
    // A count equal to kInlineLines still prints its rows here; one more replaces them all with a
    // single summary row.
    if (c.row.orderline() > kInlineLines) {
        put(1, continuation::summaryRow(attachmentPages(c.row.orderline()), c.row.order(),
                                        cases::caseAmount(c.row.totals(), c.row.kidpasee())));
    } else {
        int n = 0;
        for (const continuation::Line& l : continuation::caseLines(c.row)) {
            // Caps the fields at ln0 to ln(kInlineLines - 1), however many lines caseLines
            // returns.
            if (n == kInlineLines) break;
            put(n++, continuation::sheetRow(l));
        }
    }
    buffer.commit();
}

} // namespace mrv::documents::requests
