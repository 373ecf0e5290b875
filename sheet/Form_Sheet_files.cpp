// The building sheet's project file as the window keeps it: saving, opening (the parts built on
// the sheet refused or restored with it), asking before unsaved changes are lost, and the title
// that names the file and marks a change.
#include "sheet/Form_Sheet.h"

#include <algorithm>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "formkit/files.h"
#include "towns/town_lookup.h"

namespace sheet {
namespace {

using formkit::Qs;
using formkit::SelectedIndex;

// The file-dialog filter: the caption, then "(*." with the project suffix and ")".
QString FileFilter()
{
    return Qs("پروژه برگه محاسبات 2800") + QStringLiteral(" (*.")
        + QLatin1String(kSheetProjectSuffix) + QStringLiteral(")");
}

void Choose(QListWidget *list, std::optional<int> row)
{
    // A given row becomes the current item; no row leaves the list with no current item and
    // nothing selected.
    if (row) {
        list->setCurrentRow(*row);
        return;
    }
    list->setCurrentRow(-1);
    list->clearSelection();
}

} // namespace

SheetProject Form_Sheet::Project() const
{
    // otherParts_ is copied in first, then each attached part writes its own key, replacing any
    // same-named entry; the last field stays empty.
    SheetProject project { ReadInputs(), town_, Cover(), otherParts_, std::nullopt };
    for (const ProjectPart *part : parts_)
        project.parts[part->Key()] = part->Saved();
    return project;
}

void Form_Sheet::Attach(ProjectPart *part)
{
    // The sheet becomes the part's Qt parent, so the part is deleted with the window.
    part->setParent(this);
    parts_.push_back(part);
    // A part's change marks the project changed; MarkChanged ignores it while filling_ is set.
    connect(part, &ProjectPart::changed, this, [this] { MarkChanged(); });
}

bool Form_Sheet::SaveProject(const QString &path)
{
    const formkit::WriteOutcome written
        = formkit::WriteWholeFile(path, SheetProjectDocument(Project()));
    // On a failed write, path_ and changed_ stay as they were, so the title still names the
    // earlier file.
    if (!written.written) {
        ShowError(Qs("پرونده پروژه نوشته نشد و فایلی تغییر نکرد: ") + formkit::IsolatedPath(path)
            + QStringLiteral(" ؛ ") + written.error);
        return false;
    }
    path_ = path;
    changed_ = false;
    UpdateTitle();
    ShowNotice(Qs("پروژه در این فایل ذخیره شد: ") + formkit::IsolatedPath(path));
    return true;
}

bool Form_Sheet::OpenProject(const QString &path)
{
    // A file far larger than any project is not read into memory at all.
    const formkit::ReadOutcome file = formkit::ReadFileStart(path, kSheetProjectMaxBytes + 1);
    if (!file.data) {
        ShowError(Qs("پرونده پروژه باز نشد: ") + formkit::IsolatedPath(path) + QStringLiteral(" ؛ ")
            + file.error);
        return false;
    }
    const auto read = ReadSheetProject(*file.data);
    if (const auto *refusal = std::get_if<ProjectRefusal>(&read)) {
        ShowError(refusal->message + QLatin1Char(' ') + formkit::IsolatedPath(path));
        return false;
    }
    const SheetProject &project = std::get<SheetProject>(read);
    // Every attached part checks its saved value, undefined when the file lacks its key, before
    // anything is filled; one refusal leaves the sheet unchanged.
    for (const ProjectPart *part : parts_) {
        const auto saved = project.parts.find(part->Key());
        if (auto refusal = part->Refuse(
                saved == project.parts.end() ? QJsonValue(QJsonValue::Undefined) : saved->second)) {
            ShowError(Qs("پرونده پروژه آسیب دیده یا ناقص است و باز نشد؛ برگه تغییری نکرد. ")
                + *refusal + QLatin1Char(' ') + formkit::IsolatedPath(path));
            return false;
        }
    }
    Fill(project);
    otherParts_.clear();
    // Keys that no attached part claims are kept, so the next save writes them back.
    for (const auto &[key, value] : project.parts) {
        const auto claimed = std::find_if(parts_.begin(), parts_.end(),
            [&key](const ProjectPart *part) { return part->Key() == key; });
        if (claimed == parts_.end())
            otherParts_[key] = value;
    }
    // MarkChanged ignores changes while filling_ is set.
    filling_ = true; // restoring the parts is no change of the project
    for (ProjectPart *part : parts_) {
        const auto saved = project.parts.find(part->Key());
        part->Restore(
            saved == project.parts.end() ? QJsonValue(QJsonValue::Undefined) : saved->second);
    }
    filling_ = false;
    path_ = path;
    changed_ = false;
    UpdateTitle();
    // The table answers the file's inputs, or stands empty with the reason it cannot.
    calculated_.reset();
    tableAnswered_ = false;
    copy_->setEnabled(false);
    WriteTexts(SheetBlankWindowTexts());
    Command1_Click();
    QString opened = Qs("پروژه از این فایل باز شد: ") + formkit::IsolatedPath(path) + Qs("؛ ");
    if (project.missingTown) {
        // Not a damaged file: the town was taken out of the list since it was saved.
        const QString town = Qs(*project.missingTown);
        // A town name longer than 60 characters is cut to 60 and followed by an ellipsis.
        opened += Qs("شهر «") + (town.size() > 60 ? town.left(60) + QChar(0x2026) : town)
            + Qs("» که در پرونده آمده در فهرست شهرهای این نسخه نیست و برگه بدون شهر باز شد؛ پهنه "
                 "همان است که در پرونده برگزیده شده. ");
    }
    if (calculated_)
        SayCalculated(opened);
    // else the refusal of the box at fault stands in the status line
    return true;
}

void Form_Sheet::Fill(const SheetProject &project)
{
    // filling_ keeps each setText and selection from marking the project changed or running the
    // out-of-date check; SetTown below is silenced the same way.
    filling_ = true;
    const SheetInputs &in = project.inputs;
    text1_->setText(TypedText(in.height));
    text2_->setText(TypedText(in.weight));
    Choose(lists_[1], in.infill);
    Choose(lists_[2], in.site.zone);
    Choose(lists_[3], in.site.soil);
    Choose(lists_[4], in.site.importance);
    Choose(lists_[7], in.increase);
    Choose(lists_[8], in.site.hazardClass);
    for (std::size_t slot = 0; slot < in.directions.size(); ++slot) {
        Choose(periodSystems_[slot], in.directions[slot].periodSystem);
        Choose(lateralSystems_[slot], in.directions[slot].lateralSystem);
        periods_[slot]->setText(TypedText(in.directions[slot].analyticalPeriod));
    }
    for (std::size_t i = 0; i < cover_.size(); ++i)
        cover_[i]->setText(TypedText(project.cover.*reports::kCoverFields[i].field));
    SetTown(project.town);
    // The same town as before may come with another zone: its line says so all the same.
    townLabel_->setText(TownLine(town_, SelectedIndex(lists_[2])));
    filling_ = false;
}

bool Form_Sheet::Save()
{
    // A project never saved goes through SaveAs, which asks for a path.
    if (path_.isEmpty())
        return SaveAs();
    return SaveProject(path_);
}

bool Form_Sheet::SaveAs()
{
    // An open project is offered where it is; a new one in Documents.
    const QString suggested = path_.isEmpty()
        ? QStringLiteral("building-sheet.") + QLatin1String(kSheetProjectSuffix)
        : QFileInfo(path_).absoluteFilePath();
    const QString path = formkit::AskSavePath(this, Qs("ذخیره پروژه برگه محاسبات"), suggested,
        FileFilter(), QLatin1String(kSheetProjectSuffix));
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return false;
    return SaveProject(path);
}

void Form_Sheet::Open()
{
    // Unsaved changes are offered for saving first; cancelling, or a save that fails, keeps the
    // current sheet.
    if (changed_ && !MayDiscardChanges())
        return;
    const QString path
        = formkit::AskOpenPath(this, Qs("باز کردن پروژه برگه محاسبات"), path_, FileFilter());
    if (!path.isEmpty())
        OpenProject(path);
}

bool Form_Sheet::MayDiscardChanges()
{
    QMessageBox question(QMessageBox::Warning, Qs(kSheetTitle),
        Qs("ورودی‌های برگه پس از آخرین ذخیره تغییر کرده‌اند. آیا پیش از ادامه ذخیره شوند؟"),
        QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("UnsavedChanges"));
    QPushButton *save = question.addButton(Qs("ذخیره"), QMessageBox::AcceptRole);
    QPushButton *discard = question.addButton(Qs("ذخیره نشود"), QMessageBox::DestructiveRole);
    QPushButton *cancel = question.addButton(Qs("انصراف"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("SaveChanges"));
    discard->setObjectName(QStringLiteral("DiscardChanges"));
    cancel->setObjectName(QStringLiteral("CancelClosing"));
    question.setDefaultButton(save);
    question.setEscapeButton(cancel);
    for (QWidget *own : question.findChildren<QWidget *>())
        formkit::InReadingOrder(own);
    question.exec();
    // Choosing to save returns Save's result, so a cancelled save dialog or a failed write stops
    // the caller.
    if (question.clickedButton() == save)
        return Save();
    // Cancel, Escape or closing the box all return false; only the discard button lets the caller
    // go on unsaved.
    return question.clickedButton() == discard;
}

void Form_Sheet::reject()
{
    if (changed_ && !MayDiscardChanges())
        return;
    FormWindow::reject();
}

void Form_Sheet::MarkChanged()
{
    // Once changed_ is set, later edits do nothing here; only a successful save or open clears it.
    if (filling_ || changed_)
        return;
    changed_ = true;
    UpdateTitle();
}

void Form_Sheet::UpdateTitle()
{
    QString title = Qs(kSheetTitle);
    if (!path_.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(path_).fileName();
    // The [*] placeholder shows the modified mark only while setWindowModified is given true.
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(changed_);
}

} // namespace sheet
