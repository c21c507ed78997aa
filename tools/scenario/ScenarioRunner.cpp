/*
 * Runs a text script of commands against the game, with a clock, random source, dialog answers,
 * network and data writer that the script drives itself. run() cleans each line and hands it to
 * execute(), which dispatches on the first word. Commands that act then settle() pending events,
 * and checks go through read(), which resolves NAME.PROP to program state, model values, timers,
 * captions or control properties. Pointer commands find a control that is on show and uncovered at
 * the point, move the pointer there with pointerTo(), then send mouse events. 'start' must come
 * before any command that needs the game; screen, disk, network, advance, answer and random need
 * no game. The first failing line stops the run.
 */
#include "ScenarioRunner.h"

#include "TextContrast.h"

#include "media/SoundBoard.h"
#include "platform/DataFolder.h"
#include "platform/ScreenInfo.h"
#include "platform/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/Inputs.h"
#include "platform/ui/Stage.h"
#include "puzzle/Frm2PuzzPix.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cerrno>

namespace tz
{

namespace
{

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// v is set to the parse result even on failure, when QString::toInt gives 0.
bool toInt(const QString& s, int& v)
{
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

// Whether the player could see the control: it and every container up to its window are shown,
// and the window is on show.
bool onScreen(const Control* c)
{
    // Walks up from the control itself to the nearest Form, failing on the first hidden widget,
    // the Form included. A control with no Form above it counts as not on show.
    for (const QWidget* w = c; w; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
        if (qobject_cast<const Form*>(w))
            return true;
    }
    return false;
}

// Local and scene positions are both pos. sendEvent delivers the event synchronously, so the
// handlers have run by the time this returns.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent e(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The process's resident memory as the system counts it ("123456 kB"), for the memory benchmark.
QString residentMemory()
{
    // On a system without /proc the file does not open and an empty string comes back. A line
    // "VmRSS:   123456 kB" gives "123456 kB" once the label is cut and the spaces are simplified.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6)).simplified();
    return {};
}

} // namespace

// out_ is a reference, so the stream must outlive the runner.
ScenarioRunner::ScenarioRunner(QTextStream& out) : out_(out) {}

ScenarioRunner::~ScenarioRunner()
{
    // The game is destroyed first, while the screen override is still in force; the override is
    // then cleared by passing an empty size.
    game_.reset();
    ScreenInfo::setOverride({});
}

void ScenarioRunner::settle()
{
    // Deferred work of the handlers (windows released after unloading) runs now.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool ScenarioRunner::needGame(QString& error) const
{
    if (!game_) {
        error = QStringLiteral("the program has not been started (use 'start')");
        return false;
    }
    return true;
}

// "Win" gives the window and "Win.Ctl" a control in it. The split is at the first dot, so
// "Win.a.b" asks the window for "a.b". *part is written only when the name is a painted part;
// callers pass an empty string so they can tell the two cases apart.
Control* ScenarioRunner::control(const QString& name, QString& error, QString* part) const
{
    if (!needGame(error))
        return nullptr;
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString windowName = dot < 0 ? name : name.left(dot);
    Form* window = game_->window(windowName);
    if (!window) {
        error = QStringLiteral("%1 is not loaded").arg(windowName);
        return nullptr;
    }
    if (dot < 0)
        return window;
    const QString inner = name.mid(dot + 1);
    if (Control* c = window->control(inner))
        return c;
    // A part a control paints itself (a piece on a puzzle's canvas) stands for a control.
    if (part) {
        if (Control* host = window->partHost(inner)) {
            *part = inner;
            return host;
        }
    }
    error = QStringLiteral("%1 has no control %2").arg(windowName, inner);
    return nullptr;
}

Control* ScenarioRunner::shownControl(const QString& name, QString& error, QString* part) const
{
    Control* c = control(name, error, part);
    // A painted part must itself be shown as well as its host control being on screen.
    if (c && (!onScreen(c) || (part && !part->isEmpty() && !c->partShown(*part)))) {
        error = QStringLiteral("%1 is not on show: the pointer cannot reach it").arg(name);
        return nullptr;
    }
    return c;
}

bool ScenarioRunner::read(const QString& target, QString& out, QString& error) const
{
    // The split is at the last dot: "Win.Ctl.Caption" gives name "Win.Ctl" and prop "Caption". No
    // dot, or a leading dot, is rejected.
    const int dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        error = QStringLiteral("expected NAME.PROP, got '%1'").arg(target);
        return false;
    }
    const QString name = target.left(dot);
    const QString prop = target.mid(dot + 1);

    // "Program" properties need no started game; exitcode reads 0 and running reads false before
    // 'start'.
    if (name == QLatin1String("Program")) {
        if (prop == QLatin1String("running"))
            out = boolText(game_ && game_->running());
        else if (prop == QLatin1String("exitcode"))
            out = QString::number(game_ ? game_->exitCode() : 0);
        else if (prop == QLatin1String("memory"))
            out = residentMemory();
        else {
            error = QStringLiteral("Program has no property %1").arg(prop);
            return false;
        }
        return true;
    }
    if (!needGame(error))
        return false;
    // A window of the same name shadows a model value, because windows are checked first.
    if (!name.contains(QLatin1Char('.')) && !game_->window(name) && prop == QLatin1String("value")) {
        const auto v = game_->value(name);
        if (!v) {
            error = QStringLiteral("no model value %1 now").arg(name);
            return false;
        }
        out = *v;
        return true;
    }
    // A model value made of fields ("homex=0 homey=630 ..." of PieceRecord(k)) answers each field
    // as a property.
    if (!name.contains(QLatin1Char('.')) && !game_->window(name) && game_->values().contains(name)) {
        const auto v = game_->value(name);
        if (!v) {
            error = QStringLiteral("no model value %1 now").arg(name);
            return false;
        }
        for (const QString& field : v->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (field.startsWith(prop + QLatin1Char('='))) {
                out = field.mid(prop.size() + 1);
                return true;
            }
        }
        error = QStringLiteral("%1 has no field %2 ('%3')").arg(name, prop, *v);
        return false;
    }
    // A window's loaded state can be read whether or not it is loaded.
    if (!name.contains(QLatin1Char('.')) && prop == QLatin1String("loaded")) {
        out = boolText(game_->window(name) != nullptr);
        return true;
    }
    // A model value made of fields ("homex=10 homey=0 ..."): NAME.FIELD reads one of them.
    if (!name.contains(QLatin1Char('.')) && !game_->window(name)) {
        // This branch is reached only when value() answers for a name that values() does not list,
        // or that is not a window.
        if (const auto v = game_->value(name)) {
            for (const QString& field : v->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (field.startsWith(prop + QLatin1Char('='))) {
                    out = field.mid(prop.size() + 1);
                    return true;
                }
            }
            error = QStringLiteral("the model value %1 has no field %2").arg(name, prop);
            return false;
        }
    }
    // A timer of a window: enabled, interval, tag.
    const int inner = name.indexOf(QLatin1Char('.'));
    if (inner > 0) {
        if (Form* w = game_->window(name.left(inner))) {
            if (Timer* t = w->timer(name.mid(inner + 1))) {
                if (prop == QLatin1String("enabled"))
                    out = boolText(t->enabled());
                else if (prop == QLatin1String("interval"))
                    out = QString::number(t->interval());
                else if (prop == QLatin1String("tag"))
                    out = t->tag;
                else {
                    error = QStringLiteral("a timer has no property %1").arg(prop);
                    return false;
                }
                return true;
            }
        }
    }
    // The captions of a window on show that do not read over what is behind them.
    if (!name.contains(QLatin1Char('.')) && prop == QLatin1String("unreadable")) {
        if (Form* w = game_->window(name)) {
            out = unreadableTexts(game_->stage(), *w).join(QStringLiteral("; "));
            return true;
        }
    }
    QString part;
    Control* c = control(name, error, &part);
    if (!c)
        return false;
    // For a painted part, the property is asked of the host control on the part's behalf.
    if (part.isEmpty() ? !c->readProperty(prop, out) : !c->readPartProperty(part, prop, out)) {
        error = QStringLiteral("%1 has no property %2").arg(name, prop);
        return false;
    }
    return true;
}

// Maps pos to stage coordinates and takes the stage's hit test there. The hit control must be c or
// inside c. pos is then remapped into the hit control's own coordinates, and that control is
// returned, so events go to whatever is really under the pointer.
Control* ScenarioRunner::reach(Control* c, QPoint& pos, QString& error, const QString& part) const
{
    // The pointer goes where the stage's hit test sends it: a control covered there by another (a
    // panel, a window in front) cannot be reached, as a player could not reach it.
    Stage& stage = game_->stage();
    const QPoint onStage = c->mapTo(&stage, pos);
    Control* hit = stage.controlAt(onStage);
    const QString what = part.isEmpty() ? c->name() : part;
    if (!hit || (hit != c && !c->isAncestorOf(hit))) {
        const QString cover =
            !hit ? QStringLiteral("nothing")
                 : (hit->form() && hit->form() != hit ? hit->form()->name() + QLatin1Char('.') : QString()) +
                       hit->name();
        error = QStringLiteral("%1 is covered there by %2: the pointer cannot reach it").arg(what, cover);
        return nullptr;
    }
    pos = hit->mapFrom(&stage, onStage);
    // Among the parts a control paints, the topmost one at the point takes the pointer.
    if (!part.isEmpty()) {
        // The named part must be the topmost part at the point, or the pointer counts as covered.
        const QString top = c->partAt(pos);
        if (top != part) {
            const QString cover =
                top.isEmpty() ? QStringLiteral("nothing") : c->form()->name() + QLatin1Char('.') + top;
            error = QStringLiteral("%1 is covered there by %2: the pointer cannot reach it").arg(what, cover);
            return nullptr;
        }
    }
    return hit;
}

Control* ScenarioRunner::pointed(const QStringList& args, const QString& command, QPoint& pos,
                                 QString& error) const
{
    if (args.size() != 1 && args.size() != 3) {
        error = QStringLiteral("usage: %1 NAME [X Y]").arg(command);
        return nullptr;
    }
    QString part;
    Control* c = shownControl(args[0], error, &part);
    if (!c)
        return nullptr;
    // By default the pointer goes to the centre of the control, or to the point the host reports
    // for the part.
    pos = part.isEmpty() ? c->rect().center() : c->partPoint(part);
    if (args.size() == 3) {
        int x, y;
        if (!toInt(args[1], x) || !toInt(args[2], y)) {
            error = QStringLiteral("X and Y must be whole numbers of twips");
            return nullptr;
        }
        QPoint origin;
        QString left, top;
        // X and Y are twips from the part's left and top when it reports them, otherwise from the
        // control's origin. A part at left 300, top 150 with X 15 and Y 15 is hit at
        // twipsToPx(315), twipsToPx(165).
        if (!part.isEmpty() && c->readPartProperty(part, QStringLiteral("left"), left) &&
            c->readPartProperty(part, QStringLiteral("top"), top))
            origin = QPoint(left.toInt(), top.toInt());
        pos = QPoint(twipsToPx(origin.x() + x), twipsToPx(origin.y() + y));
    }
    return reach(c, pos, error, part);
}

void ScenarioRunner::pointerTo(Control* c)
{
    // Leave goes to the old control and to each container of it that does not also hold c. The
    // walk stops at the first widget that is not a Control, and also when a Leave handler deletes
    // the widget, since left is a QPointer. No Enter event is sent.
    QPointer<QWidget> left = pointer_.data();
    pointer_ = c;
    // The control left and each of its containers that does not also hold the new one.
    while (left && left != c && !left->isAncestorOf(c) && qobject_cast<Control*>(left.data())) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(left, &leave);
        left = left ? left->parentWidget() : nullptr;
    }
}

bool ScenarioRunner::cmdClick(const QStringList& args, QString& error)
{
    QPoint pos;
    Control* c = pointed(args, QStringLiteral("click"), pos, error);
    if (!c)
        return false;
    pointerTo(c);
    // A handler of the move or the press may delete the control, for example by unloading its
    // window; the QPointer then turns null and the remaining events are skipped.
    QPointer<Control> target(c);
    sendMouse(c, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    if (target)
        sendMouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    if (target)
        sendMouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    settle();
    return true;
}

bool ScenarioRunner::cmdHover(const QStringList& args, QString& error)
{
    QPoint pos;
    Control* c = pointed(args, QStringLiteral("hover"), pos, error);
    if (!c)
        return false;
    pointerTo(c);
    sendMouse(c, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    settle();
    return true;
}

bool ScenarioRunner::cmdDrag(const QStringList& args, QString& error)
{
    int dx, dy, x = 0, y = 0;
    const bool at = args.size() == 5;
    // Either "NAME DX DY" or "NAME X Y DX DY". A wrong count short-circuits before any argument is
    // indexed.
    if ((args.size() != 3 && !at) || !toInt(args[args.size() - 2], dx) || !toInt(args[args.size() - 1], dy) ||
        (at && (!toInt(args[1], x) || !toInt(args[2], y)))) {
        error = QStringLiteral("usage: drag NAME [X Y] DX DY");
        return false;
    }
    QString part;
    Control* c = shownControl(args[0], error, &part);
    if (!c)
        return false;
    // Unlike click and hover, X and Y here are twips from the control's own origin, even for a
    // part.
    QPoint start = at               ? QPoint(twipsToPx(x), twipsToPx(y))
                   : part.isEmpty() ? c->rect().center()
                                    : c->partPoint(part);
    c = reach(c, start, error, part);
    if (!c)
        return false;
    pointerTo(c);
    // The control pressed keeps the pointer until the release, as the mouse grab does; the pointer
    // moves over the screen, so a control that follows it (a dragged piece) sees it where it is.
    QPointer<Control> target(c);
    const QPoint globalStart = c->mapToGlobal(start);
    sendMouse(c, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The movement is split into eight equal twip steps, cut by integer division before
    // conversion: DX 800 moves 100, 200, up to 800 twips. The release happens at the last step's
    // point.
    const int steps = 8;
    // Each point is mapped into the target's current coordinates, so a piece that moves with the
    // drag sees the pointer where it truly is.
    auto pointer = [&](int i) {
        return target->mapFromGlobal(globalStart +
                                     QPoint(twipsToPx(dx * i / steps), twipsToPx(dy * i / steps)));
    };
    for (int i = 1; i <= steps && target; ++i)
        sendMouse(target, QEvent::MouseMove, pointer(i), Qt::NoButton, Qt::LeftButton);
    if (target)
        sendMouse(target, QEvent::MouseButtonRelease, pointer(steps), Qt::LeftButton, Qt::NoButton);
    settle();
    return true;
}

bool ScenarioRunner::execute(const QString& rawLine, QString& error)
{
    // args come from the trimmed line. The expect forms below go back to rawLine so that spaces
    // inside an expected value survive.
    const QString line = rawLine.trimmed();
    const int space = line.indexOf(QLatin1Char(' '));
    const QString cmd = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    const QStringList args = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    if (cmd == QLatin1String("screen")) {
        int w, h;
        if (args.size() != 2 || !toInt(args[0], w) || !toInt(args[1], h) || w <= 0 || h <= 0) {
            error = QStringLiteral("usage: screen W H");
            return false;
        }
        ScreenInfo::setOverride(QSize(w, h));
        return true;
    }
    if (cmd == QLatin1String("start")) {
        if (game_) {
            error = QStringLiteral("the program was started already");
            return false;
        }
        // The game shares the runner's clock, random source and dialog answers, and gets a sound
        // board built on the same clock and random source. Its exit callback only records ended_
        // and exitCode_.
        game_ = std::make_unique<Game>(
            clock_, random_, ask_, [this] { return std::make_unique<SoundBoard>(random_, clock_); },
            [this](int code) {
                ended_ = true;
                exitCode_ = code;
            });
        game_->setNetwork(&network_);
        game_->setWriter(&writer_);
        // The network writes through the same writer, so a 'disk' failure reaches its writes too.
        network_.setWriter(&writer_);
        installGameParts(*game_);
        // What the game asked and told through its dialogs, in order.
        game_->values().add(QStringLiteral("Dialogs"), [this]() -> std::optional<QString> {
            return ask_.log().join(QStringLiteral("; "));
        });
        game_->start();
        settle();
        return true;
    }
    if (cmd == QLatin1String("disk")) {
        // What every write of the player's data meets from now on.
        if (rest == QLatin1String("full"))
            writer_.failWrites(ENOSPC);
        else if (rest == QLatin1String("protected"))
            writer_.failWrites(EACCES);
        else if (rest == QLatin1String("ok"))
            writer_.heal();
        else {
            error = QStringLiteral("usage: disk full|protected|ok");
            return false;
        }
        return true;
    }
    if (cmd == QLatin1String("network")) {
        if (!network_.command(rest)) {
            error = QStringLiteral("the network cannot do '%1' now").arg(rest);
            return false;
        }
        settle();
        return true;
    }
    if (cmd == QLatin1String("advance")) {
        int ms;
        if (args.size() != 1 || !toInt(args[0], ms) || ms < 0) {
            error = QStringLiteral("usage: advance MS");
            return false;
        }
        clock_.advance(ms);
        settle();
        return true;
    }
    if (cmd == QLatin1String("click"))
        return cmdClick(args, error);
    if (cmd == QLatin1String("hover"))
        return cmdHover(args, error);
    if (cmd == QLatin1String("drag"))
        return cmdDrag(args, error);
    if (cmd == QLatin1String("type")) {
        // The name is the first word and the text is everything after the first space, spaces
        // included; "type Win.Box" alone sets the box to empty text.
        const int sp = rest.indexOf(QLatin1Char(' '));
        const QString name = sp < 0 ? rest : rest.left(sp);
        auto* box = qobject_cast<TextBox*>(control(name, error));
        if (!box) {
            // control() leaves error empty when it found the name, so an empty error means the
            // control exists but is not a text box.
            if (error.isEmpty())
                error = QStringLiteral("%1 is not a text box").arg(name);
            return false;
        }
        box->setText(sp < 0 ? QString() : rest.mid(sp + 1));
        box->leave();
        settle();
        return true;
    }
    if (cmd == QLatin1String("choose")) {
        int index = -1;
        if (args.size() < 2) {
            error = QStringLiteral("usage: choose NAME INDEX|TEXT");
            return false;
        }
        Control* c = control(args[0], error);
        auto* list = qobject_cast<ComboBox*>(c);
        auto* box = qobject_cast<ListBox*>(c);
        if (!list && !box) {
            if (error.isEmpty())
                error = QStringLiteral("%1 is not a list").arg(args[0]);
            return false;
        }
        // A single whole-number argument is an index; anything else is matched as text against the
        // trimmed items. "choose Win.List 3" picks index 3, while "choose Win.List 3 Kings" looks
        // for the item "3 Kings".
        if (args.size() != 2 || !toInt(args[1], index)) {
            // An item by its text, as the list shows it (the folder list's indent aside).
            const QString text = rest.mid(rest.indexOf(QLatin1Char(' ')) + 1).trimmed();
            const int n = list ? list->count() : box->count();
            index = -1;
            for (int i = 0; i < n && index < 0; ++i) {
                const QString item = list ? list->itemText(i) : box->items().at(i);
                if (item.trimmed() == text)
                    index = i;
            }
            if (index < 0) {
                error = QStringLiteral("%1 has no item '%2'").arg(args[0], text);
                return false;
            }
        }
        const int count = list ? list->count() : box->count();
        // Numeric indexes are range-checked here; an index found by text is always in range.
        if (index < 0 || index >= count) {
            error = QStringLiteral("%1 has %2 items; no item %3").arg(args[0]).arg(count).arg(index);
            return false;
        }
        if (list)
            list->setListIndex(index);
        else
            box->setListIndex(index);
        settle();
        return true;
    }
    if (cmd == QLatin1String("file")) {
        if (rest.isEmpty()) {
            error = QStringLiteral("usage: file PATH");
            return false;
        }
        if (!needGame(error))
            return false;
        auto* chooser = game_->window<Frm2PuzzPix>();
        if (!chooser) {
            error = QStringLiteral("Frm2PuzzPix is not loaded");
            return false;
        }
        if (!chooser->pointAtFile(rest, error))
            return false;
        settle();
        return true;
    }
    if (cmd == QLatin1String("answer")) {
        if (rest.isEmpty()) {
            error = QStringLiteral("usage: answer VALUE");
            return false;
        }
        // "{data}" stands for the game's own folder (a fresh one in every run of the tests).
        QString answer = rest;
        // Every occurrence of the placeholder is replaced.
        answer.replace(QLatin1String("{data}"), DataFolder::path());
        ask_.push(answer);
        return true;
    }
    if (cmd == QLatin1String("random")) {
        if (args.isEmpty()) {
            error = QStringLiteral("usage: random N1 N2 ...");
            return false;
        }
        // Values are queued in order. A bad value stops the command, but the values before it are
        // already queued.
        for (const QString& a : args) {
            int v;
            if (!toInt(a, v) || v < 1) {
                error = QStringLiteral("random values are whole numbers from 1 up, got '%1'").arg(a);
                return false;
            }
            random_.push(v);
        }
        return true;
    }
    if (cmd == QLatin1String("set")) {
        const int sp = rest.indexOf(QLatin1Char(' '));
        if (sp < 0) {
            error = QStringLiteral("usage: set NAME VALUE");
            return false;
        }
        if (!needGame(error))
            return false;
        const QString name = rest.left(sp);
        // The value is everything after the name, spaces included.
        if (!game_->setValue(name, rest.mid(sp + 1))) {
            error = QStringLiteral("cannot set %1 to '%2'").arg(name, rest.mid(sp + 1));
            return false;
        }
        return true;
    }
    // The "~" and ">=" forms are taken only when the line has no " = ". "expect X = a ~ b" is
    // therefore an equality check with "a ~ b" as its value.
    if (cmd == QLatin1String("expect") && rawLine.contains(QLatin1String(" ~ ")) &&
        !rawLine.contains(QLatin1String(" = "))) {
        // "expect NAME.PROP ~ TEXT": the value holds TEXT somewhere.
        const int at = rawLine.indexOf(QLatin1String(" ~ "));
        const QString wanted = rawLine.mid(at + 3);
        // The target is the text before the operator, trimmed, with the leading word "expect" cut
        // off.
        const QString target = rawLine.left(at).trimmed().mid(int(qstrlen("expect"))).trimmed();
        QString actual;
        if (!read(target, actual, error))
            return false;
        if (!actual.contains(wanted)) {
            error = QStringLiteral("%1 is '%2', which does not hold '%3'").arg(target, actual, wanted);
            return false;
        }
        return true;
    }
    if (cmd == QLatin1String("expect") && rawLine.contains(QLatin1String(" >= ")) &&
        !rawLine.contains(QLatin1String(" = "))) {
        // "expect NAME.PROP >= N": a whole number at least N (a caption's room, say).
        const int at = rawLine.indexOf(QLatin1String(" >= "));
        int least = 0, actualNumber = 0;
        if (!toInt(rawLine.mid(at + 4).trimmed(), least)) {
            error = QStringLiteral("usage: expect NAME.PROP >= NUMBER");
            return false;
        }
        const QString target = rawLine.left(at).trimmed().mid(int(qstrlen("expect"))).trimmed();
        QString actual;
        if (!read(target, actual, error))
            return false;
        if (!toInt(actual, actualNumber) || actualNumber < least) {
            error = QStringLiteral("%1 is '%2', expected at least %3").arg(target, actual).arg(least);
            return false;
        }
        return true;
    }
    if (cmd == QLatin1String("expect")) {
        // The expected value is the rest of the raw line after "= ", exactly; it may be empty.
        int eq = rawLine.indexOf(QLatin1String(" = "));
        QString wanted;
        if (eq >= 0)
            wanted = rawLine.mid(eq + 3);
        else if (rawLine.endsWith(QLatin1String(" =")))
            eq = rawLine.size() - 2;
        else {
            error = QStringLiteral("usage: expect NAME.PROP = VALUE");
            return false;
        }
        const QString target = rawLine.left(eq).trimmed().mid(int(qstrlen("expect"))).trimmed();
        QString actual;
        if (!read(target, actual, error))
            return false;
        if (actual != wanted) {
            error = QStringLiteral("%1 is '%2', expected '%3'").arg(target, actual, wanted);
            return false;
        }
        return true;
    }
    if (cmd == QLatin1String("print")) {
        QString actual;
        if (!read(rest, actual, error))
            return false;
        // Prints the property exactly as read() returns it, after the target's own text.
        out_ << rest << " = " << actual << Qt::endl;
        return true;
    }
    if (cmd == QLatin1String("shot")) {
        if (rest.isEmpty()) {
            error = QStringLiteral("usage: shot FILE");
            return false;
        }
        if (!needGame(error))
            return false;
        const QImage img = game_->stage().snapshot();
        // The stage snapshot is written to the path as given, so a relative path is resolved
        // against the working folder.
        if (img.isNull() || !img.save(rest, "PNG")) {
            error = QStringLiteral("cannot write %1").arg(rest);
            return false;
        }
        return true;
    }
    error = QStringLiteral("unknown command '%1'").arg(cmd);
    return false;
}

int ScenarioRunner::run(const QStringList& lines, const QString& scriptName)
{
    int count = 0;
    // Blank lines and lines starting with '#' are skipped and not counted.
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        QString error;
        // The raw line keeps its trailing spaces: an expected value is the rest of the line, exactly.
        QString raw = line;
        // Carriage returns from Windows line endings are cut, as is leading space, but trailing
        // spaces stay.
        while (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        int lead = 0;
        while (lead < raw.size() && raw[lead].isSpace())
            ++lead;
        if (!execute(raw.mid(lead), error)) {
            // The reported line number counts from 1 and includes the skipped lines. The first
            // failure returns 1; a script that runs through returns 0.
            out_ << scriptName << ":" << (i + 1) << ": FAILED: " << t << Qt::endl;
            out_ << "  " << error << Qt::endl;
            return 1;
        }
        ++count;
    }
    out_ << scriptName << ": " << count << " commands passed" << Qt::endl;
    return 0;
}

} // namespace tz
