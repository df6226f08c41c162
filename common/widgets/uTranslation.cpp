#include "uTranslation.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace kt {

namespace {

// The property that records which texts an object shows: property, context and source per entry,
// joined by the unit separator, which no text holds (a source may hold line breaks).
constexpr char RecipesProperty[] = "ktTranslatedTexts";
constexpr char16_t Separator = u'\x1f';

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void Apply(QObject& object, const QString& recipe) {
    const QStringList parts = recipe.split(Separator);
    if (parts.size() != 3)
        return;
    object.setProperty(
        parts[0].toUtf8().constData(),
        QCoreApplication::translate(parts[1].toUtf8().constData(), parts[2].toUtf8().constData()));
}

void ApplyAll(QObject& object) {
    for (const QString& recipe : object.property(RecipesProperty).toStringList())
        Apply(object, recipe);
}

} // namespace

QString Translate(TText text) {
    return QCoreApplication::translate(text.context, text.source);
}

QString Translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

void InstallLanguage(Language language) {
    SetLanguage(language);
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    const std::array<const char*, 3> catalogues =
        language == Language::Indonesian
            ? std::array<const char*, 3>{"kalvor_id", "common_id", "qtbase_id"}
            : std::array<const char*, 3>{"tavlo_en", "", ""};
    for (const char* name : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (*name != '\0' &&
            translator->load(QString::fromLatin1(name), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator.get());
            Installed().push_back(std::move(translator));
        }
    }
    // Before the windows hear of the switch (Qt posts them QEvent::LanguageChange), so that what
    // they render again finds their controls' texts already switched.
    for (QWidget* widget : QApplication::allWidgets()) {
        ApplyAll(*widget);
        // Actions and file dialogs: the objects a window owns that are not widgets.
        for (QObject* child : widget->children()) {
            if (!child->isWidgetType())
                ApplyAll(*child);
        }
    }
}

void SetTranslated(QObject& object, const char* property, TText text) {
    const QString recipe = QString::fromUtf8(property) + Separator +
                           QString::fromUtf8(text.context) + Separator +
                           QString::fromUtf8(text.source);
    QStringList recipes = object.property(RecipesProperty).toStringList();
    const QString prefix = QString::fromUtf8(property) + Separator;
    recipes.erase(std::remove_if(recipes.begin(), recipes.end(),
                                 [&](const QString& old) { return old.startsWith(prefix); }),
                  recipes.end());
    recipes << recipe;
    object.setProperty(RecipesProperty, recipes);
    Apply(object, recipe);
}

void AddLanguageMenu(QMenu& menu) {
    QMenu* languages = menu.addMenu(Translate("Common", "&Language"));
    languages->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(languages);
    const struct {
        Language language;
        const char* name; // in its own language, so that a reader of only that one finds it
    } items[] = {{Language::Indonesian, "Bahasa Indonesia"}, {Language::English, "English"}};
    for (const auto& item : items) {
        QAction* action = languages->addAction(QString::fromUtf8(item.name));
        action->setObjectName(QStringLiteral("Language_") +
                              QString::fromLatin1(LanguageCode(item.language).data()));
        action->setCheckable(true);
        action->setChecked(CurrentLanguage() == item.language);
        group->addAction(action);
        const Language language = item.language;
        QObject::connect(action, &QAction::triggered, [language] { InstallLanguage(language); });
    }
}

} // namespace kt
