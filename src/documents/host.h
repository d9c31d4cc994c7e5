#pragma once
// What a document form asks of whatever shows it: a picker of a kind, another form by its name (the
// value dialog f2money, the case viewer f2a, a second document), and the report engine. The Qt form
// implements DocumentHost over the registered pickers (forms/formhost.h); tests answer it. A picker
// answers nothing when it was cancelled: the model then leaves every box as it was.
#include "core/printlayout.h"
#include "documents/kinds.h"

#include <QString>

#include <optional>

namespace mrv::documents {

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // The kind's picker, handed the parts of the boxes a button names as they stand (cut to the
    // kind's widths); the parts of the choice, or none after a cancel.
    virtual std::optional<Picked> pick(const PickerKind& kind, const Picked& loaded) = 0;
    // Another form by its name, run modally; `hide`: this one hides meanwhile and shows again after.
    virtual void openForm(const QString& name, bool hide) = 0;
};

// The report engine behind a print: the layout for the current row of `table`.
struct PrintJob {
    QString layout;
    QString table;
    PrintTarget target = PrintTarget::Preview;
};

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // True when it printed; a failure has been shown.
    virtual bool print(const PrintJob& job) = 0;
};

// The session's report engine (installed by the program): preview window, printer or PDF file.
ReportOutput& sessionReports();

} // namespace mrv::documents
