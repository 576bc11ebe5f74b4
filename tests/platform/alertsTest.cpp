// Native alerts: non-blocking dialogs over the canvas that answer once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/qtAlerts.h"

namespace platform_test {
namespace {

class AlertsTest : public ::testing::Test {
protected:
    AlertsTest() {
        canvas.setFixedSize(360, 640);
        canvas.show();
    }

    // Counts visible dialogs only, because an answered one is hidden at once but stays a child of
    // the canvas until its deferred deletion runs.
    std::vector<QDialog*> dialogs() {
        std::vector<QDialog*> open;
        for (QDialog* d : canvas.findChildren<QDialog*>())
            if (d->isVisible()) open.push_back(d);
        return open;
    }
    // The dialog's buttons from left to right.
    static std::vector<QPushButton*> buttons(QDialog* dialog) {
        auto found = dialog->findChildren<QPushButton*>();
        std::vector<QPushButton*> row(found.begin(), found.end());
        // findChildren gives no promise about screen order, so the buttons are sorted by x.
        // Mapping to the window puts buttons with different parents into one coordinate system.
        std::sort(row.begin(), row.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        return row;
    }
    // The texts come in child order, not sorted by position. An empty title adds no label, as the
    // test with two alerts in a row shows.
    static std::vector<QString> labels(QDialog* dialog) {
        std::vector<QString> texts;
        for (QLabel* l : dialog->findChildren<QLabel*>()) texts.push_back(l->text());
        return texts;
    }

    QWidget canvas;
    std::vector<int> answers;
    // Captures the fixture, which outlives the alerts because each test makes those as locals.
    std::function<void(int)> record = [this](int i) { answers.push_back(i); };
};

TEST_F(AlertsTest, ShowsTitleMessageAndButtonsInOrder) {
    platform::QtAlerts alerts(&canvas);
    alerts.show({"提示", "是否要結束程式?", {"NO", "YES", "以後再說"}}, record);
    ASSERT_EQ(dialogs().size(), 1u);  // shown, and show() has returned
    QDialog* dialog = dialogs()[0];
    EXPECT_EQ(labels(dialog), (std::vector<QString>{"提示", "是否要結束程式?"}));
    std::vector<QString> order;
    for (QPushButton* b : buttons(dialog)) order.push_back(b->text());
    EXPECT_EQ(order, (std::vector<QString>{"NO", "YES", "以後再說"}));
    EXPECT_TRUE(answers.empty());
}

TEST_F(AlertsTest, AnswersOnceWithTheIndexPressed) {
    platform::QtAlerts alerts(&canvas);
    alerts.show({"", "刪除?", {"取消", "確定"}}, record);
    // The row is fetched before the first click and used after it. That works only because the
    // dialog is hidden first and deleted later.
    auto row = buttons(dialogs()[0]);
    row[1]->click();
    row[0]->click();  // too late: the alert has answered
    EXPECT_EQ(answers, (std::vector<int>{1}));
    EXPECT_TRUE(dialogs().empty());
    // No event loop is running here, so the deferred deletion has to be delivered by hand before
    // the child list can be empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(canvas.findChildren<QDialog*>().isEmpty());
}

TEST_F(AlertsTest, EscapeAndCloseDoNotDismiss) {
    platform::QtAlerts alerts(&canvas);
    alerts.show({"提示", "網路錯誤", {"OK"}}, record);
    QDialog* dialog = dialogs()[0];
    // A plain QDialog rejects itself on Escape and on close(), so both routes are tried.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(answers.empty());
}

TEST_F(AlertsTest, AlertWithoutButtonsCanStillBeClosed) {
    platform::QtAlerts alerts(&canvas);
    alerts.show({"提示", "完成", {}}, record);
    auto row = buttons(dialogs()[0]);
    // An empty button list still gives one button, and pressing it answers index 0.
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0]->text(), QStringLiteral("OK"));
    row[0]->click();
    EXPECT_EQ(answers, (std::vector<int>{0}));
}

TEST_F(AlertsTest, AlertWithoutCallbackStillCloses) {
    platform::QtAlerts alerts(&canvas);
    // The callback is an empty std::function, which would throw if the alert called it unchecked.
    alerts.show({"<b>提示</b>", "a < b", {"OK"}}, nullptr);
    EXPECT_EQ(labels(dialogs()[0]), (std::vector<QString>{"<b>提示</b>", "a < b"}));
    // text() returns the same string whether or not the label renders it as markup, so the format
    // is checked too. Under Qt's automatic format the bold tag would be taken as rich text.
    EXPECT_EQ(dialogs()[0]->findChildren<QLabel*>()[0]->textFormat(), Qt::PlainText);
    buttons(dialogs()[0])[0]->click();
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(AlertsTest, AnswerMayOpenTheNextAlert) {
    platform::QtAlerts alerts(&canvas);
    // The second show() runs while the first alert is still answering. The first must already be
    // hidden by then, or two dialogs would be found below. Its callback records nothing, so the
    // single 0 at the end comes from the second alert.
    alerts.show({"", "第一個", {"下一步"}}, [&](int) {
        alerts.show({"", "第二個", {"OK"}}, record);
    });
    buttons(dialogs()[0])[0]->click();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(labels(dialogs()[0]), (std::vector<QString>{"第二個"}));
    buttons(dialogs()[0])[0]->click();
    EXPECT_EQ(answers, (std::vector<int>{0}));
}

TEST_F(AlertsTest, AlertsOpenAtTheEndNeverAnswer) {
    {
        platform::QtAlerts alerts(&canvas);
        alerts.show({"", "還在", {"OK"}}, record);
    }
    // This search includes hidden dialogs and runs before any events, so the dialog must be
    // deleted by the destructor itself. The event pass after it would let a queued answer through.
    EXPECT_TRUE(canvas.findChildren<QDialog*>().isEmpty());
    QApplication::processEvents();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace platform_test
