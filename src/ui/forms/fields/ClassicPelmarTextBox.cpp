/*
 * Puts a title above the base text box and turns it into the error message when the rule refuses
 * the value. The overrides run the base version first, then deal with the title and the outline.
 * One label serves both contents, so `ShowTitle` brings back the localized title on new data, on
 * selection and at the start of each check.
 */
#include "ui/forms/fields/ClassicPelmarTextBox.hpp"

#include <algorithm>

#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/forms/FieldDelegates.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Components {
namespace {

constexpr float kTitleGap = 5;
constexpr float kTitleIndent = 6;
constexpr float kErrorOutlineWidth = 2;

}  // namespace

ClassicPelmarTextBox& ClassicPelmarTextBox::Build() {
    using namespace UI;
    auto& box = BuildRoot<ClassicPelmarTextBox>();
    box.BuildParts();
    box.title_ =
        &Make::Text(box, "Title", Frame::TopBand(0, 0, kTitleIndent), Theme::kHeading, Engine::TextAlignment::Left);
    box.title_->SetWordWrap(false);
    // Negative insets make this panel stick out by 2 on each side of the input, and the radius
    // grows from 14 to 16 to match. As the first sibling it lies behind the card, so only its rim
    // shows.
    box.errorOutline_ = &Make::Panel(box.Input(), "ErrorOutline", Frame::Fill(Insets::All(-kErrorOutlineWidth)),
                                     Theme::kAlert, kCornerRadius + kErrorOutlineWidth);
    box.errorOutline_->GetTransform().SetAsFirstSibling();
    return box;
}

void ClassicPelmarTextBox::SetDefaultTitleFontMaterials(const FieldFont& title) {
    Engine::Runtime::Get<DefaultFieldFonts>().title = title;
}

void ClassicPelmarTextBox::Init() {
    if (Initialized()) return;
    PelmarTextBox::Init();
    SetTitleFontMaterials(Engine::Runtime::Get<DefaultFieldFonts>().title);
}

void ClassicPelmarTextBox::SetData(std::shared_ptr<TextBoxData> data) {
    PelmarTextBox::SetData(std::move(data));
    errorOutline_->SetColor(Data().ErrorColor);
    ShowTitle();
}

void ClassicPelmarTextBox::SetLayout() {
    using namespace Extensions;
    PelmarTextBox::SetLayout();
    title_->SetColor(Data().TitleColor);
    // The smaller size counts: 16 and 18 give 16 * 0.83 = 13.28. This comes before the height
    // below, which depends on the font size.
    title_->SetFontSize(std::min(Input().TextComponent().FontSize(), Input().Placeholder().FontSize()) *
                        kTitleFontRatio);
    SetHeight(title_, title_->PreferredHeight());
    SetTopMargin(title_, 0);
    // The base layout has put the input at the very top, so it is moved down here to make room for
    // the title.
    SetUnder(Input(), title_, kTitleGap);
    errorOutline_->SetEnabled(false);
    ExpandHeightUnderChild(this, Input(), 0);
}

bool ClassicPelmarTextBox::Verify(std::string& error) {
    const bool accepted = PelmarTextBox::Verify(error);
    // Puts the plain title back before a message is appended to it. Otherwise a second failure
    // would read "Name is required is required".
    ShowTitle();
    if (!accepted) {
        // That rule's message continues the title: "Name is required".
        const bool continuesTitle = dynamic_cast<const RequiredTextFieldDelegate*>(Data().FieldDelegate.get());
        title_->SetText(continuesTitle ? title_->Text() + " " + error : error);
        errorOutline_->SetEnabled(true);
    }
    return accepted;
}

void ClassicPelmarTextBox::RegisterEvents() {
    PelmarTextBox::RegisterEvents();
    Input().Selected.Subscribe(*this, [this](const std::string&) { ShowTitle(); });
}

void ClassicPelmarTextBox::ShowTitle() {
    Loc::SetLocalizedContent(*title_, Data().TitleLocKey);
    errorOutline_->SetEnabled(false);
}

}  // namespace Pelmar::Components
