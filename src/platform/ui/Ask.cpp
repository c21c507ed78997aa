/*
 * Holds two implementations of the game's questions. One shows modal Qt dialogs over a parent
 * window and hands pages and folders to the desktop. The other answers from a queue of prepared
 * strings and logs every question, message and hand-off as text. Both use dialogFilter to turn the
 * pipe-separated type list into the dialog's filter syntax. A scripted save may consume two
 * answers, in order: the file name, then the replace confirmation.
 */
#include "platform/ui/Ask.h"

#include "platform/Shell.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace tz
{

bool DialogAsk::yesNo(const QString& title, const QString& question)
{
    return QMessageBox::question(parent_, title, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString dialogFilter(const QString& pipeList)
{
    const QStringList parts = pipeList.split(QLatin1Char('|'));
    QStringList out;
    // Entries come in name|patterns pairs. The loop stops at the last full pair, so the empty part
    // after the final bar, or an odd leftover, is dropped: "A|*.a|" has three parts and yields one
    // entry.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (name.isEmpty() || patterns.isEmpty())
            continue;
        // A name that shows its patterns already keeps them; the dialog reads the last brackets.
        if (!name.endsWith(QLatin1Char(')')))
            name += QStringLiteral(" (%1)").arg(patterns);
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

std::optional<QString> DialogAsk::saveFile(const SaveFileRequest& request)
{
    QFileDialog dialog(parent_, request.title, request.startFolder, dialogFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without its kind takes the kind of the file type shown, the first one at first.
    const auto suffixOf = [](const QString& nameFilter) {
        // Example: "Bitmap Image (*.bmp)" gives "bmp". In the joined filter only the first "*."
        // counts, so "All Image Files (*.Bmp *.jpg);;..." gives "Bmp", and a filter without "*."
        // gives no suffix.
        const qsizetype star = nameFilter.indexOf(QStringLiteral("*."));
        if (star < 0)
            return QString();
        QString s = nameFilter.mid(star + 2);
        return s.left(s.indexOf(QRegularExpression(QStringLiteral("[ );]"))));
    };
    dialog.setDefaultSuffix(suffixOf(dialogFilter(request.filter)));
    // The dialog is the connection's context, so the connection ends when the dialog is destroyed
    // at the end of this call.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& f) { dialog.setDefaultSuffix(suffixOf(f)); });
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString f = dialog.selectedFiles().constFirst();
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

void DialogAsk::tellError(const QString& title, const QString& text)
{
    QMessageBox::critical(parent_, title, text);
}

bool DialogAsk::openWebPage(const QString& url)
{
    return tz::openWebPage(url);
}

bool DialogAsk::showFolder(const QString& path)
{
    return tz::showFolder(path);
}

std::optional<QString> ScriptedAsk::next()
{
    if (answers_.empty()) {
        // Running out is not an error: the caller gets a no or a cancel, and the count lets a test
        // notice questions its script did not expect.
        ++unanswered_;
        return std::nullopt;
    }
    QString a = answers_.front();
    answers_.pop_front();
    return a;
}

bool ScriptedAsk::yesNo(const QString& title, const QString& question)
{
    log_ << QStringLiteral("question: %1: %2").arg(title, question);
    const auto a = next();
    // Any answer other than "yes" in any letter case, a path included, counts as no.
    return a && a->compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> ScriptedAsk::saveFile(const SaveFileRequest& request)
{
    log_ << QStringLiteral("save: %1 [%2]").arg(request.title, request.proposedName);
    const auto a = next();
    if (!a || a->compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // The dialog asks before replacing a file; "no" leaves it and cancels.
    if (QFileInfo::exists(*a) &&
        !yesNo(request.title, QStringLiteral("%1 already exists. Do you want to replace it?").arg(*a)))
        return std::nullopt;
    return a;
}

void ScriptedAsk::tellError(const QString& title, const QString& text)
{
    log_ << QStringLiteral("error: %1: %2").arg(title, text);
}

bool ScriptedAsk::openWebPage(const QString& url)
{
    log_ << QStringLiteral("web: %1").arg(url);
    // Nothing is opened: the request is only logged, and desktopOpens decides the outcome.
    return desktopOpens;
}

bool ScriptedAsk::showFolder(const QString& path)
{
    log_ << QStringLiteral("folder: %1").arg(path);
    return desktopOpens;
}

} // namespace tz
