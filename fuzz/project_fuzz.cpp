// The building sheet's project reader with any bytes at all: it never crashes and a refusal says
// why; a file that opens holds texts its boxes can show exactly as read, and saves back to the
// same meaning: the document written from what was read reads back to the same project (a town
// the list no longer has is left out, as the sheet opens without it), and writing that once more
// gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_support.h"
#include "sheet/sheet_project.h"

namespace {

std::string Shown(const QByteArray &bytes)
{
    return bytes.left(2000).toStdString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    const auto read = sheet::ReadSheetProject(document);
    if (const auto *refusal = std::get_if<sheet::ProjectRefusal>(&read)) {
        fuzz::Expect(!refusal->message.isEmpty(), "a refusal without a message");
        return 0;
    }
    const sheet::SheetProject &project = std::get<sheet::SheetProject>(read);

    const sheet::SheetInputs &in = project.inputs;
    std::vector<const std::string *> texts = { &in.height, &in.weight };
    for (const sheet::SheetDirectionInputs &direction : in.directions)
        texts.push_back(&direction.analyticalPeriod);
    for (const std::string *text : texts) {
        const QString box = sheet::TypedText(*text);
        fuzz::Expect(box.size() <= sheet::kSheetProjectMaxText, "a text longer than its box holds",
            Shown(document));
        fuzz::Expect(
            box.toStdString() == *text, "a text its box does not hold as read", Shown(document));
    }

    const QByteArray written = sheet::SheetProjectDocument(project);
    const auto again = sheet::ReadSheetProject(written);
    const auto *reread = std::get_if<sheet::SheetProject>(&again);
    fuzz::Expect(reread != nullptr, "what was written from a project is refused",
        Shown(document) + "\n--- written:\n" + Shown(written));
    // A town the list no longer has is a note of this reading, not a part of the project: the
    // sheet opens without the town, and so is it written.
    sheet::SheetProject opened = project;
    opened.missingTown.reset();
    fuzz::Expect(*reread == opened, "read, written and read again, the project changed",
        Shown(document) + "\n--- written:\n" + Shown(written));
    fuzz::Expect(sheet::SheetProjectDocument(*reread) == written,
        "written twice, the documents differ", Shown(written));
    return 0;
}
