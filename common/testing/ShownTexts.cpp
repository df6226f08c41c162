#include "ShownTexts.h"

#include "uCatalogue.h"
#include "uLinkLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kt::testing {

namespace {

QString Name(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The text as the font draws it: without the mnemonic's "&".
QString Drawn(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool Shown(const QWidget& widget, const QWidget& window) {
    return &widget == &window || widget.isVisibleTo(&window);
}

} // namespace

QList<TShownText> ShownTexts(const QWidget& window) {
    QList<TShownText> texts;
    if (qobject_cast<const QMenu*>(&window) == nullptr)
        texts.append({Name(window) + QStringLiteral(".windowTitle"), window.windowTitle()});
    const auto add = [&](const QWidget& widget, const char* what, const QString& text) {
        texts.append({Name(widget) + u'.' + QString::fromLatin1(what), text});
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!Shown(*widget, window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->pixmap().isNull())
                add(*label, "text", label->text());
        } else if (const auto* link = qobject_cast<const TLinkLabel*>(widget)) {
            add(*link, "text", link->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->icon().isNull() || !button->text().isEmpty())
                add(*button, "text", button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(*group, "title", group->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (!edit->placeholderText().isEmpty())
                add(*edit, "placeholderText", edit->placeholderText());
        }
        if (!widget->toolTip().isEmpty())
            add(*widget, "toolTip", widget->toolTip());
    }
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts.append({Name(*menu) + u'.' + action->objectName(), action->text()});
        }
    }
    return texts;
}

QStringList ForeignTexts(const QList<TShownText>& texts, Language language) {
    const Language other = language == Language::English ? Language::Indonesian : Language::English;
    QSet<QString> foreign;
    for (const auto& entry : CatalogueEntries(language)) {
        if (std::string_view(entry.source) != entry.translation)
            foreign.insert(QString::fromUtf8(entry.source));
    }
    for (const auto& entry : CatalogueEntries(other)) {
        if (std::string_view(entry.source) != entry.translation)
            foreign.insert(QString::fromUtf8(entry.translation));
    }
    QStringList found;
    for (const TShownText& shown : texts) {
        if (shown.text.trimmed().isEmpty() || foreign.contains(shown.text))
            found << shown.where + QStringLiteral(": \"") + shown.text + u'"';
    }
    return found;
}

QStringList CutControls(const QWidget& window) {
    QStringList cut;
    const auto tell = [&](const QWidget& widget, const QString& text) {
        cut << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                   .arg(Name(widget), text)
                   .arg(widget.sizeHint().width())
                   .arg(widget.sizeHint().height())
                   .arg(widget.width())
                   .arg(widget.height());
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || qobject_cast<const QToolButton*>(widget) != nullptr)
            continue;
        const QFontMetrics metrics(widget->font());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->pixmap().isNull() || label->text().isEmpty())
                continue;
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width() &&
                                        label->sizeHint().height() <= label->height();
            if (!fits)
                tell(*label, label->text());
        } else if (qobject_cast<const TLinkLabel*>(widget) != nullptr) {
            if (widget->sizeHint().width() > widget->width() ||
                widget->sizeHint().height() > widget->height())
                tell(*widget, widget->property("text").toString());
        } else if (const auto* choice = qobject_cast<const QAbstractButton*>(widget);
                   choice != nullptr && qobject_cast<const QPushButton*>(widget) == nullptr) {
            // A radio button or check box: its indicator, the gap, then the caption; the focus
            // frame around the caption may go to the edge.
            const QStyle* style = choice->style();
            const bool radio = choice->inherits("QRadioButton");
            const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                           : QStyle::PM_IndicatorWidth);
            const int gap = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                     : QStyle::PM_CheckBoxLabelSpacing);
            if (indicator + gap + metrics.horizontalAdvance(Drawn(choice->text())) >
                    choice->width() ||
                metrics.height() > choice->height())
                tell(*choice, choice->text());
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            // The style's button leaves its margins and, with an icon, the icon and a gap.
            QStyleOptionButton option;
            option.initFrom(button);
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (metrics.horizontalAdvance(Drawn(button->text())) + icon + margin > button->width())
                tell(*button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(Drawn(group->title())) + 16 > group->width())
                tell(*group, group->title());
        }
    }
    return cut;
}

void ExpectSpeaks(const QWidget& window, Language language) {
    SCOPED_TRACE(window.objectName().toStdString());
    const QStringList foreign = ForeignTexts(ShownTexts(window), language);
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QStringLiteral("\n")).toStdString();
#ifndef _WIN32
    const QStringList cut = CutControls(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
#endif
}

void OnNextPopup(std::function<void(QMenu&)> check) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        check(*menu);
        menu->close();
    });
    timer->start();
}

void OpenContextMenu(QWidget& widget) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                            widget.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&widget, &event);
}

} // namespace kt::testing
