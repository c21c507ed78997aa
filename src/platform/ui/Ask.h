// The game's few questions to the player (a Yes/No question, the save-file dialog, an error box) and
// what it hands to the player's desktop (a web page for the browser, a folder for the file manager).
// The game goes through this interface; on the desktop real dialogs answer and the desktop opens
// what it is given, in tests and scenario scripts the answers are given in advance and nothing is
// opened.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QWidget;

namespace tz
{

// What a save dialog shows: its title, the folder it opens in, its list of file types written as
// "Bitmap Image (*.bmp)|*.bmp|Jpeg Image (*.jpg)|*.jpg|", and the name it proposes. Replacing an
// existing file is asked about before the dialog answers.
struct SaveFileRequest {
    QString title;
    QString startFolder;
    QString filter;
    QString proposedName;
};

// "All Image Files|*.Bmp;*.jpg|Bitmap Image (*.bmp)|*.bmp|" as the file dialog lists it:
// "All Image Files (*.Bmp *.jpg);;Bitmap Image (*.bmp)".
QString dialogFilter(const QString& pipeList);

class Ask
{
  public:
    virtual ~Ask() = default;
    virtual bool yesNo(const QString& title, const QString& question) = 0;
    // A file name to save to, or nothing when the player cancels.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    // A message box with the error icon and an OK button.
    virtual void tellError(const QString& title, const QString& text) = 0;
    // A web page in the player's browser, a folder in the file manager. False when nothing could be
    // opened (no browser or file manager, or not a web page or an existing folder): a handled
    // outcome.
    virtual bool openWebPage(const QString& url) = 0;
    virtual bool showFolder(const QString& path) = 0;
};

// Real dialogs over the given window.
class DialogAsk final : public Ask
{
  public:
    explicit DialogAsk(QWidget* parent) : parent_(parent) {}
    bool yesNo(const QString& title, const QString& question) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    void tellError(const QString& title, const QString& text) override;
    bool openWebPage(const QString& url) override;
    bool showFolder(const QString& path) override;

  private:
    QWidget* parent_;
};

// Answers given in advance, in order: "yes", "no", a path, or "cancel". A question with no answer
// waiting is answered "no" / cancel, and counted as unanswered. A path to a file that exists is
// then asked about, as the dialog does: the next answer ("yes" or "no") says whether to replace it,
// and "no" cancels. Every question, dialog and message is written down, in order ("save: Save
// Puzzle Image [Alps.png]", "error: Error: The File already exist!"), and so is every page or folder
// handed to the desktop ("web: https://...", "folder: /home/..."), which opens nothing.
class ScriptedAsk final : public Ask
{
  public:
    void push(const QString& answer) { answers_.push_back(answer); }
    bool yesNo(const QString& title, const QString& question) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    void tellError(const QString& title, const QString& text) override;
    bool openWebPage(const QString& url) override;
    bool showFolder(const QString& path) override;
    // What the desktop answers: true as if a browser or file manager opened, false as if none could.
    bool desktopOpens = true;
    int unanswered() const { return unanswered_; }
    bool pending() const { return !answers_.empty(); }
    const QStringList& log() const { return log_; }

  private:
    std::optional<QString> next();
    std::deque<QString> answers_;
    int unanswered_ = 0;
    QStringList log_;
};

} // namespace tz
