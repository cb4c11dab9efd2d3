/*
 * Checks the rules of single fields, then a form that gathers several. Each field is judged
 * through Verify, which returns a verdict and writes its objection into a string. The form asks
 * its fields in turn and hands either the values or the failures to one of two callbacks.
 */
#include "ui/forms/FormTest.hpp"
#include "ui/forms/PelmarForm.hpp"

namespace Pelmar::Components {
namespace {

using testing::ElementsAre;
using testing::Pair;
using PelmarFormTest = Testing::FormTest;

TEST_F(PelmarFormTest, EachRuleGivesItsOwnObjection) {
    PelmarTextBox& name = Add(FormField::TextField("Name"));
    PelmarTextBox& mail = Add(FormField::MailField("Mail"));
    PelmarTextBox& password = Add(FormField::PasswordField("Password"));
    PelmarTextBox& again = Add(FormField::LinkedPasswordField("Again", password));
    // Rows run in order and share the fields, so a text stays until a later row replaces it: the
    // empty repeat passes while the password is still empty, and "Secret" fails against the
    // "secret" set just before. Password length is counted in UTF-16 units, at least six: five "é"
    // are 5 and fail, three gems are 6 and pass.
    const struct {
        PelmarTextBox& box;
        std::string text;
        std::string key;
    } cases[] = {{name, "A", ""},
                 {name, " \u00a0", "required.info"},
                 {mail, "a.B+c_%-1@x-y.z.INFO", ""},
                 {mail, std::string(9000, 'a') + "@b.fr", ""},
                 {mail, "  ", "no.empty.email"},
                 {mail, "a@b.c", "no.looklike.email"},
                 {mail, "a@b.museum", "no.looklike.email"},
                 {mail, "a @b.fr", "no.looklike.email"},
                 {mail, "a@b@c.fr", "no.looklike.email"},
                 {mail, "a@.fr", "no.looklike.email"},
                 {mail, "@b.fr", "no.looklike.email"},
                 {mail, "a.b@fr", "no.looklike.email"},
                 {mail, "a@b.f1", "no.looklike.email"},
                 {again, "", ""},
                 {password, "ééééé", "error.password.must.be.longer"},
                 {password, "      ", "error.password.must.be.longer"},
                 {password, "💎💎💎", ""},
                 {password, "secret", ""},
                 {again, "Secret", "error.not.like.first.password"},
                 {again, "secret", ""}};
    for (const auto& [box, text, key] : cases) {
        box.Input().SetText(text);
        // Starting from another text shows that Verify also overwrites the string when it accepts.
        std::string error = "stale";
        EXPECT_EQ(box.Verify(error), key.empty()) << text;
        EXPECT_EQ(error, Loc::Localized(key)) << text;
    }
}

TEST_F(PelmarFormTest, SubmitReportsEveryFailureWhereVerifyStopsAtTheFirst) {
    PelmarTextBox& name = Add(FormField::TextField("Name"));
    PelmarTextBox& mail = Add(FormField::MailField("Mail"));
    PelmarCheckbox& news = Add(FormField::CheckboxField("News"));
    std::vector<PelmarForm::ErrorField> errors;
    PelmarForm::Labelled<std::string> payload;
    PelmarForm form([&](const auto& values, UI::PelmarButton*) { payload = values; },
                    [&](const auto& failures) { errors = failures; });
    form.AddField(name, "name");
    form.AddField(mail, "mail");
    form.AddField(news, "news");
    // The repeated label is refused and logged, and the first field keeps it, as the payload at
    // the end shows.
    form.AddField(mail, "name");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("This form already contain a field with this label : name"));

    std::string error;
    EXPECT_FALSE(form.Verify(error));
    EXPECT_EQ(error, "is required");
    // Verify stopped at the name and put no mark on the mail field; Submit goes through them all
    // and does.
    EXPECT_FALSE(PartOf(mail, "icons/alert").ActiveInHierarchy());

    EXPECT_FALSE(form.Submit(nullptr));
    ASSERT_EQ(errors.size(), 2u);
    // Failures keep the order in which the fields were added.
    EXPECT_EQ(errors[1].Field.Get(), &mail);
    EXPECT_TRUE(PartOf(mail, "icons/alert").ActiveInHierarchy());
    EXPECT_TRUE(payload.empty());

    name.Input().SetText("Ada");
    mail.Input().SetText("ada@example.org");
    EXPECT_TRUE(form.Submit(nullptr));
    EXPECT_THAT(payload, ElementsAre(Pair("name", "Ada"), Pair("mail", "ada@example.org"), Pair("news", "False")));
}

}  // namespace
}  // namespace Pelmar::Components
