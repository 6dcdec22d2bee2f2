/*
 * Checks how an error travels from a handler that throws to the words the user sees. Connect and
 * Guard catch what the handler throws; its text, closed with a full stop, goes at once to the sink
 * set with SetErrorSink or, without one, to a message box that opens later from the event loop.
 * The sink outlives a test, so a test that installs one resets it before the locals its lambda
 * captures go out of scope.
 */
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

// The first character keeps its case and the rest become lower case: "PondrelP" gives "Pondrelp",
// while "pondrel" stays as it is. A name that starts with its dot leaves an empty caption.
TEST(ErrorBox, CaptionIsTheProgramNameCutAtTheFirstDot) {
    const struct {
        const char* path;
        const char* caption;
    } rows[] = {
        {"/usr/local/bin/PondrelP", "Pondrelp"},
        {"C:\\Apps\\PONDREL.EXE", "Pondrel"},
        {"/opt/tool/my.app.bin", "my"},
        {"/x/pondrel", "pondrel"},
        {"/x/.hidden", ""},
        {"/x/Ⅹ線SCAN.exe", "Ⅹ線scan"},
    };
    for (const auto& row : rows) {
        QString path = QString::fromUtf8(row.path);
#ifndef _WIN32
        // Elsewhere than on Windows a backslash is no folder separator, so the path is rewritten
        // for the same row to hold on both.
        path.replace(u'\\', u'/');
#endif
        EXPECT_EQ(ApplicationTitle(path), QString::fromUtf8(row.caption)) << row.path;
    }
}

// The test for the stop compares the last character with '.', so a text already ending in one gets
// no second. An empty text has no last character and stays empty.
TEST(ErrorBox, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(ErrorBoxText(QStringLiteral("範囲チェックエラー")), QStringLiteral("範囲チェックエラー."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("done.")), QStringLiteral("done."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("what?")), QStringLiteral("what?."));  // '?' sorts after '.'
    EXPECT_EQ(ErrorBoxText(QStringLiteral("stop!")), QStringLiteral("stop!"));   // '!' sorts before '.'
    EXPECT_EQ(ErrorBoxText(QString()), QString());
}

TEST(ErrorBox, AnErrorInAHandlerReachesTheBoxAndTheProgramGoesOn) {
    QStringList shown;
    QString caption;
    SetErrorSink([&](const QString& c, const QString& text) {
        caption = c;
        shown << text;
    });
    QObject sender;
    QTimer timer;
    int after = 0;
    // Both handlers hang on the same signal and run in the order they were connected, so the count
    // in the second shows that the error did not leave the first.
    Connect(&timer, &QTimer::timeout, &sender, [] { core::FDiv(1, 0); });
    Connect(&timer, &QTimer::timeout, &sender, [&] { ++after; });
    timer.setSingleShot(true);
    timer.start(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    SetErrorSink({});
    EXPECT_EQ(shown, QStringList{QStringLiteral("0 による浮動小数点数除算.")});
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(after, 1) << "the next handler still ran";
}

TEST(ErrorBox, ErrorsOfEveryKindReachTheBox) {
    QStringList shown;
    SetErrorSink([&](const QString&, const QString& text) { shown << text; });
    // An exception of the standard library is shown by its what() text; a thrown value that
    // carries no text, such as the int below, gets a general message.
    Guard([] { throw std::bad_alloc(); });
    Guard([] { throw 42; });
    SetErrorSink({});
    EXPECT_EQ(shown, (QStringList{QStringLiteral("std::bad_alloc."), QStringLiteral("予期しないエラーが発生しました.")}));
}

TEST(ErrorBox, RealBoxOpensOnceTheHandlerIsThrough) {
    SetErrorSink({});
    ShowError(QStringLiteral("整数のオーバーフロー"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not inside the handler";
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Queued before events are processed, because the box runs its own loop: this timer fires
    // inside it, reads the box and closes it, which lets processEvents return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        }
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(text, QStringLiteral("整数のオーバーフロー."));
    EXPECT_EQ(caption, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// However the sink changes between an error and its box's turn, the error is shown once: in
// the sink that took it, or in a real box when there was no sink at either moment.
TEST(ErrorBox, AnErrorIsShownOnlyWhereItWentFirst) {
    const struct {
        const char* name;
        bool sinkAtError, sinkAtTurn;
        int inSink;
        // Whether a real box opens. In the last row neither place shows the error: no sink took it
        // when it was raised, and the sink found at the box's turn keeps the box from opening.
        bool box;
    } rows[] = {
        {"no sink", false, false, 0, true},
        {"sink throughout", true, true, 1, false},
        {"sink reset before the box's turn", true, false, 1, false},
        {"sink installed before the box's turn", false, true, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int inSink = 0;
        const ErrorSink sink = [&](const QString&, const QString&) { ++inSink; };
        SetErrorSink(row.sinkAtError ? sink : ErrorSink());
        ShowError(QStringLiteral("整数のオーバーフロー"));
        SetErrorSink(row.sinkAtTurn ? sink : ErrorSink());
        // A box that opens is closed from inside its own loop, so that none is left waiting.
        bool box = false;
        // As the timer's context object it dies with the row, so a timer that has not fired by
        // then cannot write to that row's variables.
        QObject watch;
        QTimer::singleShot(0, &watch, [&] {
            if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box = true;
                open->reject();
            }
        });
        QCoreApplication::processEvents();
        SetErrorSink({});
        EXPECT_EQ(inSink, row.inSink);
        EXPECT_EQ(box, row.box);
    }
}
