/*
 * Gives form tests a stretched container and three helpers: Add hangs a field under it and lays it
 * out, PartOf finds a named piece of a field, and MiddleOf gives the centre of a piece in world
 * coordinates.
 */
#pragma once

#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/interface/images/Image.hpp"
#include "support/UITest.hpp"
#include "ui/forms/fields/ClassicPelmarCheckbox.hpp"
#include "ui/forms/fields/ClassicPelmarTextBox.hpp"

namespace Pelmar::Testing {

/// Lays fields out from the top of the screen down, 100 points apart.
class FormTest : public UITest {
protected:
    FormTest() { container.GetLayoutRect().Stretch(); }

    template <class Field>
    Field& Add(Field& field) {
        field.GetTransform().SetParent(&container.GetTransform());
        // The count rises first, so the first field sits at -100 + 60 = -40 and the second at
        // -140.
        field.GetLayoutRect().SetAnchoredPosition({0, -100.f * static_cast<float>(++count_) + 60});
        field.SetLayout();
        return field;
    }

    /// The first part of that name, at any depth.
    static Engine::SceneObject& PartOf(const Engine::Component& view, std::string_view name) {
        for (const Engine::Component* part : view.Owner().FindAllInChildren<Engine::Graphic>(Engine::Search::All)) {
            if (part->Owner().Name() == name) return part->Owner();
        }
        // A wrong name fails the test here instead of giving a null part.
        throw std::invalid_argument(std::string(name));
    }

    static Vec2 MiddleOf(const Engine::SceneObject& part) { return part.GetLayoutRect().WorldBounds().Center(); }

    Engine::SceneObject& container = Stage().AddRectChild("Form");

private:
    int count_ = 0;
};

}  // namespace Pelmar::Testing
