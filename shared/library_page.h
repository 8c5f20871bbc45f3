// LibraryPage: the style-library page ("控件库") every control library shows, with the routines
// that are the same in each: listing the library, applying an entry by a double-click, Add,
// Modify, Delete, Import and Export. A control's page derives from it and supplies what is its
// own: the library it works on (LibraryKind) and the snapshot of the first selected control as
// the bytes of one entry (BuildLibraryEntryBytes).
//
// The list mirrors the file: after every routine item i is the Description of entry i. Every
// change writes the whole new library through ReplaceLibraryFile (shared/library_file.h); a
// library that cannot be read shows one message and is not written. Self tests (Export onto the
// library, Import of the library) compare files, not path texts (SameFile).
#pragma once

#include "platform/control/property_page.h"
#include "platform/forms/forms.h"
#include "shared/library_file.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace vgk {

class CommonDialog;

struct LibraryPageCaptions {
    QString add, modify, remove, exportFile, importFile;
};
// "添加", "修改", "删除", "输出", "引入".
LibraryPageCaptions TrendLibraryPageCaptions();
// "增 加", "修 改", "删 除", "导 出", "导 入".
LibraryPageCaptions StandardLibraryPageCaptions();

// The places of the page's controls in twips (left, top, width, height) and the page's height.
struct LibraryPageForm {
    int pageHeight;
    int descriptionLabel[2], notesLabel[2]; // left, top (the labels size themselves)
    int description[4], list[4], notes[4];
    int buttonLeft, buttonTop, buttonWidth, buttonHeight; // five buttons, 840 apart
};
// The Trend's form: a page 4500 twips high, the buttons at 195, 4080, 825 x 330.
LibraryPageForm TrendLibraryPageForm();
// The Meter's and the Gauge's form: a page 4830 twips high (that of their element pages), the
// buttons at 180, 3450, 825 x 315.
LibraryPageForm DialLibraryPageForm();

class LibraryPage : public PropertyPage {
public:
    LibraryPage(LibraryKind kind, const LibraryPageCaptions& captions,
                const LibraryPageForm& form = TrendLibraryPageForm());
    ~LibraryPage() override;

    ControlArray<Label> Label1{QStringLiteral("Label1")};
    TextBox txtDescription;
    ListBox lstLibrary;
    TextBox txtNotes;
    CommandButton cmdAdd;
    CommandButton cmdModify;
    CommandButton cmdDelete;
    CommandButton cmdExport;
    CommandButton cmdImport;

    QString LibraryFileName;
    QString TempFileName;
    const LibraryKind& kind() const { return kind_; }
    // The page's dialog object, made on first use (nullptr before).
    CommonDialog* dialog() const { return dialog_.get(); }

    // The routines, as the buttons and the list run them.
    void LoadLibraryList(const QString& fileName);
    void ApplySelectedEntry();
    void AddLibraryEntry();
    void ModifyLibraryEntry(int index);
    void DeleteLibraryEntry(int index);
    void ImportLibraryFile(const QString& fileName);
    void ExportLibraryEntry();
    // Writes `fileName` anew with the header and `entry`; refused onto the existing library.
    // True when written.
    bool WriteLibraryFile(const QString& fileName, const QByteArray& entry);
    // The entry Add, Modify and Export write: the first selected control's settings with these
    // Notes and Description (empty when the control's snapshot refused it).
    QByteArray EntryOfSelectedControl(const QString& notes, const QString& description) {
        return BuildLibraryEntryBytes(notes, description);
    }

protected:
    // The first selected control's settings as one entry with these Notes and Description.
    virtual QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) = 0;
    // Sets the two paths and lists the library. A derived page whose constructor has set up
    // what BuildLibraryEntryBytes needs calls nothing more.
    void Initialize() override;
    void Terminate() override;

private:
    bool RefuseDescription(bool forModify, int index);
    void ShowUnrecognised(const QString& path);
    void ShowWriteFailure(const LibraryWriteResult& r);
    // Reads the library for a change; shows the message of a failure and returns false.
    bool ReadForChange(LibraryContents& c, bool zeroBytesIsEmpty);
    bool AskCreate();
    void ImportButton();

    LibraryKind kind_;
    std::unique_ptr<CommonDialog> dialog_;
};

// The library page of a control whose entry type has Notes and Description: the library of
// Kind(), the standard captions, the dial controls' form, and the entry Build(first selected
// control) encoded by Encode.
template <class Entry, const LibraryKind& (*Kind)(), Entry (*Build)(Dispatchable&),
          QByteArray (*Encode)(const Entry&)>
class EntryLibraryPage : public LibraryPage {
public:
    EntryLibraryPage()
        : LibraryPage(Kind(), StandardLibraryPageCaptions(), DialLibraryPageForm()) {}
    QString className() const override { return QStringLiteral("pageLibrary"); }

protected:
    QByteArray BuildLibraryEntryBytes(const QString& notes, const QString& description) override {
        Entry e = Build(SelectedControls(0));
        e.Notes = notes;
        e.Description = description;
        return Encode(e);
    }
};

} // namespace vgk
