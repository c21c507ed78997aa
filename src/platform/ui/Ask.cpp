#include "platform/ui/Ask.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tz
{

bool DialogAsk::yesNo(const QString& title, const QString& question)
{
    return QMessageBox::question(parent_, title, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> DialogAsk::saveFile(const QString& title, const QString& startFolder,
                                           const QString& filter)
{
    const QString f = QFileDialog::getSaveFileName(parent_, title, startFolder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> ScriptedAsk::next()
{
    if (answers_.empty()) {
        ++unanswered_;
        return std::nullopt;
    }
    QString a = answers_.front();
    answers_.pop_front();
    return a;
}

bool ScriptedAsk::yesNo(const QString&, const QString&)
{
    const auto a = next();
    return a && a->compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> ScriptedAsk::saveFile(const QString&, const QString&, const QString&)
{
    const auto a = next();
    if (!a || a->compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return a;
}

} // namespace tz
