/*
 * Implements a property page that keeps one style-library file and lists its entries by
 * description. Initialize resolves the library and temporary paths, then fills the list from the
 * file. Add, modify, delete and import reread the whole file through ReadForChange and edit its
 * entries in memory. They then rewrite it through ReplaceLibraryFile and touch the list only after
 * a successful write. This keeps each list index equal to the entry's index in the file. Import
 * and export share one dialog kept in dialog_, which Terminate drops.
 */
#include "shared/library_page.h"

#include "platform/automation/errors.h"
#include "platform/automation/variant.h"
#include "platform/forms/msgbox.h"
#include "shared/dialogs.h"
#include "shared/library_import.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace vgk {

namespace {

// Titles and button sets shared by the page's message boxes.
const QString Warning = QStringLiteral("Warning");
const QString Error = QStringLiteral("Error");
constexpr int OkCritical = vbOKOnly | vbCritical;
constexpr int YesNoQuestion = vbYesNo | vbQuestion;

} // namespace

// Captions for the five buttons, given in the struct's member order.
LibraryPageCaptions TrendLibraryPageCaptions() {
    return {QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除"),
            QStringLiteral("输出"), QStringLiteral("引入")};
}

LibraryPageCaptions StandardLibraryPageCaptions() {
    return {QStringLiteral("增 加"), QStringLiteral("修 改"), QStringLiteral("删 除"),
            QStringLiteral("导 出"), QStringLiteral("导 入")};
}

// Page height and widget positions in the units Move takes; the dial form below has the same shape
// with other numbers.
LibraryPageForm TrendLibraryPageForm() {
    return {4500, {210, 315}, {2580, 300}, {210, 585, 2295, 330}, {210, 975, 2295, 2985},
            {2550, 585, 3555, 3375}, 195, 4080, 825, 330};
}

LibraryPageForm DialLibraryPageForm() {
    return {4830,
            {180, 240},
            {2550, 240},
            {180, 480, 2295, 330},
            {180, 870, 2295, 2370},
            {2520, 480, 3555, 2940},
            180,
            3450,
            825,
            315};
}

// The list, text boxes and buttons are created by name on the page's widget. Buttons are laid out
// left to right 840 apart: for example, a buttonLeft of 180 places them at 180, 1020, 1860, 2700
// and 3540. The event handlers are wired last; Modify and Delete pass the list's current index.
LibraryPage::LibraryPage(LibraryKind kind, const LibraryPageCaptions& captions,
                         const LibraryPageForm& form)
    : PropertyPage(QStringLiteral("控件库"), 6300, form.pageHeight),
      txtDescription(widget(), QStringLiteral("txtDescription")),
      lstLibrary(widget(), QStringLiteral("lstLibrary")),
      txtNotes(widget(), QStringLiteral("txtNotes"), true),
      cmdAdd(widget(), QStringLiteral("cmdAdd"), captions.add),
      cmdModify(widget(), QStringLiteral("cmdModify"), captions.modify),
      cmdDelete(widget(), QStringLiteral("cmdDelete"), captions.remove),
      cmdExport(widget(), QStringLiteral("cmdExport"), captions.exportFile),
      cmdImport(widget(), QStringLiteral("cmdImport"), captions.importFile),
      kind_(std::move(kind)) {
    const QString arial = QStringLiteral("Arial");
    const QString song = QStringLiteral("宋体");
    Label& description = Label1.Load(1, widget(), QStringLiteral("描述："));
    description.Move(form.descriptionLabel[0], form.descriptionLabel[1]);
    description.setFont(arial, 9);
    description.put_AutoSize(true);
    Label& notes = Label1.Load(0, widget(), QStringLiteral("备注："));
    notes.Move(form.notesLabel[0], form.notesLabel[1]);
    notes.setFont(arial, 9);
    notes.put_AutoSize(true);
    // Each rectangle array is left, top, width, height in that order.
    auto place = [](auto& c, const int (&r)[4]) { c.Move(r[0], r[1], r[2], r[3]); };
    place(txtDescription, form.description);
    txtDescription.setFont(arial, 9);
    place(lstLibrary, form.list);
    lstLibrary.setFont(arial, 9);
    place(txtNotes, form.notes);
    txtNotes.setFont(arial, 9);
    int left = form.buttonLeft;
    for (CommandButton* b : {&cmdAdd, &cmdModify, &cmdDelete, &cmdExport, &cmdImport}) {
        b->Move(left, form.buttonTop, form.buttonWidth, form.buttonHeight);
        b->setFont(song, 9);
        b->put_Style(1);
        left += 840;
    }

    lstLibrary.DblClick = [this] { ApplySelectedEntry(); };
    cmdAdd.Click = [this] { AddLibraryEntry(); };
    cmdModify.Click = [this] { ModifyLibraryEntry(lstLibrary.get_ListIndex()); };
    cmdDelete.Click = [this] { DeleteLibraryEntry(lstLibrary.get_ListIndex()); };
    cmdExport.Click = [this] { ExportLibraryEntry(); };
    cmdImport.Click = [this] { ImportButton(); };
}

LibraryPage::~LibraryPage() = default;

// Sets the two paths every routine uses, so it must run before any button does anything with the
// file.
void LibraryPage::Initialize() {
    LibraryFileName = LibraryPathOf(kind_.fileName);
    TempFileName = LibraryPathOf(kind_.tempFileName);
    LoadLibraryList(LibraryFileName);
}

void LibraryPage::Terminate() {
    dialog_.reset();
}

// ---- messages
// ------------------------------------------------------------------------------------

void LibraryPage::ShowUnrecognised(const QString& path) {
    MsgBox(QStringLiteral("Can not recognise file format ") + path, OkCritical, Error);
}

void LibraryPage::ShowWriteFailure(const LibraryWriteResult& r) {
    MsgBox(r.message(), OkCritical, Error);
}

// True only for a Yes answer.
bool LibraryPage::AskCreate() {
    return MsgBox(LibraryFileName + QStringLiteral(" does not exist \rAre you sure to create it?"),
                  YesNoQuestion, QStringLiteral("Create?")) == vbYes;
}

// The two refusals of a description: empty, or carried by an item (other than `index` when
// modifying). Each shows its warning and gives the focus to the description box.
bool LibraryPage::RefuseDescription(bool forModify, int index) {
    const QString d = txtDescription.get_Text();
    QString message;
    if (d.isEmpty()) {
        message = QStringLiteral("The description field can not be empty!");
    } else {
        // The scan does not stop at the first match; when modifying, the item at `index` itself is
        // skipped, so keeping an entry's own description is allowed.
        for (int i = 0; i < lstLibrary.get_ListCount(); ++i)
            if (lstLibrary.List(i) == d && !(forModify && i == index))
                message = QStringLiteral("The description already exist!");
    }
    if (message.isEmpty()) return false;
    MsgBox(message, OkCritical, Warning);
    txtDescription.SetFocus();
    return true;
}

// Reads the whole library for an edit and reports each failure. Missing shows the system text for
// ENOENT; an I/O error shows its reason. A bad header counts as an empty library only when
// zeroBytesIsEmpty is set and the file has zero bytes; then the kind's header is used and the
// status becomes Ok. Only Add passes true.
bool LibraryPage::ReadForChange(LibraryContents& c, bool zeroBytesIsEmpty) {
    c = ReadLibrary(LibraryFileName, kind_);
    switch (c.status) {
    case LibraryStatus::Ok:
        return true;
    case LibraryStatus::Missing:
        ShowWriteFailure({false, LibraryFileName, QString::fromLocal8Bit(std::strerror(ENOENT))});
        return false;
    case LibraryStatus::IoError:
        ShowWriteFailure({false, LibraryFileName, c.reason});
        return false;
    case LibraryStatus::BadHeader:
        // A file of no bytes takes the header in front of what is added to it.
        if (zeroBytesIsEmpty && QFileInfo(LibraryFileName).size() == 0) {
            c.header = kind_.header();
            c.entries.clear();
            c.status = LibraryStatus::Ok;
            return true;
        }
        [[fallthrough]];
    case LibraryStatus::BadEntry:
        ShowUnrecognised(LibraryFileName);
        return false;
    }
    // Reached only by a status outside the listed enumerators.
    return false;
}

// ---- the routines
// --------------------------------------------------------------------------------

void LibraryPage::LoadLibraryList(const QString& fileName) {
    // Only the descriptions are kept, and listed once the whole file has read.
    QStringList descriptions;
    // The callback only collects descriptions; the list is filled after the scan ends Ok, so a
    // file that fails partway lists nothing, and a missing file lists nothing without a message.
    const LibraryScan c = ScanLibrary(fileName, kind_, true, [&](QByteArrayView, const QString& d) {
        descriptions.append(d);
        return true;
    });
    switch (c.status) {
    case LibraryStatus::Missing:
        return;
    case LibraryStatus::IoError:
        ShowWriteFailure({false, fileName, c.reason});
        return;
    case LibraryStatus::BadHeader:
    case LibraryStatus::BadEntry:
        ShowUnrecognised(fileName);
        return;
    case LibraryStatus::Ok:
        break;
    }
    for (const QString& d : descriptions)
        lstLibrary.AddItem(d);
    // The first item is selected whenever the file brought any.
    if (lstLibrary.get_ListCount() > 0) lstLibrary.put_ListIndex(0);
}

// Calls LoadFromLibrary with the selected description on the first selected control and ignores
// any automation error. The description and notes boxes are filled afterwards either way; the
// notes come from LibraryNotes().
void LibraryPage::ApplySelectedEntry() {
    const QString text = lstLibrary.get_Text();
    if (text.isEmpty()) return;
    Variant args[] = {Variant(text)};
    try {
        SelectedControls(0).invokeByName(QStringLiteral("LoadFromLibrary"), DispKind::Method, args);
    } catch (const AutomationError&) {
        // The result of the apply is not examined.
    }
    txtDescription.put_Text(text);
    txtNotes.put_Text(LibraryNotes());
}

// With a library present, the entry is appended and the file rewritten; the new item is added and
// selected. With none, after a Yes, a file of header and entry is written; the item is added
// without selecting it.
void LibraryPage::AddLibraryEntry() {
    if (RefuseDescription(false, -1)) return;
    const QString description = txtDescription.get_Text();
    const QByteArray entry = BuildLibraryEntryBytes(txtNotes.get_Text(), description);
    if (LibraryFileExists(LibraryFileName)) {
        LibraryContents c;
        // True lets a zero-byte library take its first entry.
        if (!ReadForChange(c, true)) return;
        c.entries.push_back({entry, description});
        const LibraryWriteResult r = ReplaceLibraryFile(LibraryFileName, kind_.tempFileName,
                                                        JoinLibrary(c.header, c.entries));
        if (!r.ok) {
            ShowWriteFailure(r);
            return;
        }
        lstLibrary.AddItem(description);
        lstLibrary.put_ListIndex(lstLibrary.get_ListCount() - 1);
        return;
    }
    if (!AskCreate()) return;
    // WriteLibraryFile's refusal to rewrite the library does not trigger here, since the library
    // does not exist yet.
    if (WriteLibraryFile(LibraryFileName, entry)) lstLibrary.AddItem(description);
}

// An index outside the list does nothing. Confirmation comes before the description check, and the
// file entry at the list index is replaced.
void LibraryPage::ModifyLibraryEntry(int index) {
    if (index < 0 || index >= lstLibrary.get_ListCount()) return;
    const QString selected = lstLibrary.List(index);
    if (MsgBox(QStringLiteral("Are you sure to modify ") + selected + QStringLiteral(" ?"),
               YesNoQuestion, QStringLiteral("Modify?")) != vbYes)
        return;
    if (RefuseDescription(true, index)) return;
    const QString description = txtDescription.get_Text();
    LibraryContents c;
    if (!ReadForChange(c, false)) return;
    // The file holds fewer entries than the list shows, so the list's index no longer names a file
    // entry.
    if (std::size_t(index) >= c.entries.size()) {
        ShowWriteFailure({false, LibraryFileName,
                          QStringLiteral("The library has changed since it was listed.")});
        return;
    }
    c.entries[std::size_t(index)] = {BuildLibraryEntryBytes(txtNotes.get_Text(), description),
                                     description};
    const LibraryWriteResult r =
        ReplaceLibraryFile(LibraryFileName, kind_.tempFileName, JoinLibrary(c.header, c.entries));
    if (!r.ok) {
        ShowWriteFailure(r);
        return;
    }
    // The list is touched only when the description changed; the item is removed and reinserted at
    // the same index and reselected.
    if (selected != description) {
        lstLibrary.RemoveItem(index);
        lstLibrary.AddItem(description, index);
        lstLibrary.put_ListIndex(index);
    }
}

// Refuses when nothing is selected or the index is out of range; any answer other than No goes on
// to delete.
void LibraryPage::DeleteLibraryEntry(int index) {
    const QString selected = lstLibrary.get_Text();
    if (selected.isEmpty() || index < 0 || index >= lstLibrary.get_ListCount()) return;
    if (MsgBox(QStringLiteral("Are you sure to delete ") + selected + QStringLiteral(" ?"),
               YesNoQuestion, QStringLiteral("Delete?")) == vbNo)
        return;
    LibraryContents c;
    if (!ReadForChange(c, false)) return;
    if (std::size_t(index) >= c.entries.size()) {
        ShowWriteFailure({false, LibraryFileName,
                          QStringLiteral("The library has changed since it was listed.")});
        return;
    }
    c.entries.erase(c.entries.begin() + index);
    const LibraryWriteResult r =
        ReplaceLibraryFile(LibraryFileName, kind_.tempFileName, JoinLibrary(c.header, c.entries));
    if (!r.ok) {
        ShowWriteFailure(r);
        return;
    }
    // After a delete nothing is selected and both text boxes are emptied.
    lstLibrary.RemoveItem(index);
    lstLibrary.put_ListIndex(-1);
    txtDescription.put_Text(QString());
    txtNotes.put_Text(QString());
}

void LibraryPage::ImportButton() {
    RunImportButton(dialog_, kind_.filterDescription,
                    [this](const QString& path) { ImportLibraryFile(path); });
}

// A missing library is first created as a bare header, after a Yes. Importing the library into
// itself is refused, and a missing source returns silently. The library is read with
// zeroBytesIsEmpty false, so a zero-byte library is reported unrecognised. A source with no
// entries writes nothing; otherwise its entries are appended in order and listed.
void LibraryPage::ImportLibraryFile(const QString& fileName) {
    if (!LibraryFileExists(LibraryFileName)) {
        if (!AskCreate()) return;
        const LibraryWriteResult r =
            ReplaceLibraryFile(LibraryFileName, kind_.tempFileName, kind_.header());
        if (!r.ok) {
            ShowWriteFailure(r);
            return;
        }
    }
    // Checked only once the library exists, after it may have just been created.
    if (SameFile(fileName, LibraryFileName)) {
        MsgBox(QStringLiteral("The library can not import itself!"), OkCritical, Error);
        return;
    }
    if (!LibraryFileExists(fileName)) return;
    const LibraryContents source = ReadLibrary(fileName, kind_);
    switch (source.status) {
    case LibraryStatus::Missing:
        return;
    case LibraryStatus::IoError:
        ShowWriteFailure({false, fileName, source.reason});
        return;
    case LibraryStatus::BadHeader:
    case LibraryStatus::BadEntry:
        ShowUnrecognised(fileName);
        return;
    case LibraryStatus::Ok:
        break;
    }
    LibraryContents c;
    if (!ReadForChange(c, false)) return;
    if (source.entries.empty()) return;
    c.entries.insert(c.entries.end(), source.entries.begin(), source.entries.end());
    const LibraryWriteResult r =
        ReplaceLibraryFile(LibraryFileName, kind_.tempFileName, JoinLibrary(c.header, c.entries));
    if (!r.ok) {
        ShowWriteFailure(r);
        return;
    }
    for (const LibraryEntryBytes& e : source.entries)
        lstLibrary.AddItem(e.description);
}

// Refuses when the target is the existing library. Otherwise fileName is replaced by a file of the
// kind's header and this single entry; a failed write is reported, and the result tells the caller
// whether to list the entry.
bool LibraryPage::WriteLibraryFile(const QString& fileName, const QByteArray& entry) {
    if (LibraryFileExists(LibraryFileName) && SameFile(fileName, LibraryFileName)) {
        MsgBox(QStringLiteral("Can not rewrite library file ") + LibraryFileName +
                   QStringLiteral("\rPlease select another file name!"),
               OkCritical, Error);
        return false;
    }
    const LibraryWriteResult r =
        ReplaceLibraryFile(fileName, kind_.tempFileName, kind_.header() + entry);
    if (!r.ok) ShowWriteFailure(r);
    return r.ok;
}

// Exports the current boxes as a one-entry library at a path the user picks in the save dialog;
// any ShowSave result other than 1 cancels.
void LibraryPage::ExportLibraryEntry() {
    if (txtDescription.get_Text().isEmpty()) {
        MsgBox(QStringLiteral("The description field can not be empty!"), OkCritical, Warning);
        txtDescription.SetFocus();
        return;
    }
    if (!dialog_) dialog_ = std::make_unique<CommonDialog>();
    dialog_->put_Filter(LibraryFileFilter(kind_.filterDescription));
    dialog_->put_DefaultExt(QStringLiteral("vgk"));
    if (dialog_->ShowSave() != 1) return;
    const QString path = dialog_->get_FileName();
    const QString description = txtDescription.get_Text();
    const QByteArray entry = BuildLibraryEntryBytes(txtNotes.get_Text(), description);
    // Taken before the write, because the write itself creates the library when the path is the
    // library's.
    const bool libraryWasMissing = !LibraryFileExists(LibraryFileName);
    // A file written onto the missing library's path is the library: the list follows it.
    if (WriteLibraryFile(path, entry) && libraryWasMissing && SameFile(path, LibraryFileName))
        lstLibrary.AddItem(description);
}

} // namespace vgk
