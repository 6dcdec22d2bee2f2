#include "desktop/StateProbe.h"

#include "desktop/MainWindow.h"
#include "platform/Keyboard.h"
#include "program/Design.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

namespace pondrel {

namespace {

QJsonObject State(const TMainWindow& window) {
    QJsonObject state;
    QString focus = QStringLiteral("none");
    for (TControl control : kTabOrder)
        if (window.Focused(control)) focus = QString::fromStdString(AccessibleName(control));
    state[QStringLiteral("focus")] = focus;
    QJsonObject rows;
    for (int row = 0; row < kRowCount; ++row)
        rows[QString(QChar(kRowLetters[row]))] =
            QJsonArray{QString::fromStdString(window.Text(kBoxes[2 * row])).trimmed(),
                       QString::fromStdString(window.Text(kBoxes[2 * row + 1])).trimmed()};
    state[QStringLiteral("rows")] = rows;
    // Where each named control is, in the window's client area, for the player to click.
    QJsonObject places;
    for (TControl control : kTabOrder) {
        const QWidget* w = window.Control(control);
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        places[QString::fromStdString(AccessibleName(control))] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
    }
    const QRect plane = window.MivoImage->geometry();
    places[QString::fromStdString(AccessibleName(TControl::MivoImage))] =
        QJsonArray{plane.x(), plane.y(), plane.width(), plane.height()};
    state[QStringLiteral("places")] = places;
    const QPoint screen = window.mapToGlobal(QPoint(0, 0));
    state[QStringLiteral("screen")] = QJsonArray{screen.x(), screen.y()};
    state[QStringLiteral("go")] = window.Enabled(TControl::BitBtnGo);
    state[QStringLiteral("G")] = window.Visible(TControl::PanelG);
    state[QStringLiteral("note")] = window.Visible(TControl::MemoSetsumei);
    // A switch is on when its caption shows the mark for it.
    state[QStringLiteral("average")] = window.Text(TControl::BitBtnAverage).starts_with(kSwitchOn);
    state[QStringLiteral("exact")] = window.Text(TControl::BitBtnExact).starts_with(kSwitchOn);
    // The stage the plane's caption names ("6. …"), as a screen reader hears it; 0 for none.
    state[QStringLiteral("stage")] = window.MivoImage->toolTip().section(u'.', 0, 0).toInt();
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    state[QStringLiteral("error")] = box ? QJsonValue(box->text()) : QJsonValue();
    // The keys the window has read, and the repeats of a key held down among them: a road that
    // presses a key waits until the window has had it, one that holds a key for a repeat.
    const auto* keyboard = window.findChild<platform::TKeyboard*>();
    state[QStringLiteral("keys")] = keyboard->KeysRead();
    state[QStringLiteral("repeats")] = keyboard->RepeatsRead();
    return state;
}

}  // namespace

void AnswerStateProbe(TMainWindow& window) {
    if (qEnvironmentVariableIsEmpty("PONDREL_STATE_PROBE")) return;
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
    QObject::connect(input, &QSocketNotifier::activated, &window, [&window, input] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) {
            input->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < read; ++i) {
            if (buffer[i] != '\n') continue;
            const QByteArray line = QJsonDocument(State(window)).toJson(QJsonDocument::Compact) + '\n';
            std::fwrite(line.constData(), 1, line.size(), stdout);
            std::fflush(stdout);
        }
    });
}

}  // namespace pondrel
