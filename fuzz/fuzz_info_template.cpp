// Fuzzes the information-text template: reading it as a file, then filling
// it with the values of a small alignment under the options of the first byte.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "align/memo_template.h"
#include "fuzz_input.h"

namespace {

// One file for the whole run, since the reader takes a path; removed at exit.
class TemplateFile {
public:
    // mkstemp creates the file and rewrites the XXXXXX part of name in place; the descriptor is
    // closed at once because the template reader and the writer below both work from the path.
    TemplateFile() {
        char name[] = "/tmp/fuzz_template_XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) ::close(fd);
        path_ = name;
    }
    ~TemplateFile() { ::unlink(path_.c_str()); }
    TemplateFile(const TemplateFile&) = delete;
    TemplateFile& operator=(const TemplateFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const std::string& TemplatePath() {
    // A function-local static is built on the first call and destroyed at program exit, and its
    // destructor unlinks the file.
    static const TemplateFile file;
    return file.Path();
}

// Three rows of 15 columns; the third is all gaps and its label holds '$' and '<...>' text. The
// low two bits of choice give the type of the first two rows and the next two bits the third's
// type; e.g. choice 6 gives kSequenceTypes[2], then kSequenceTypes[1].
tavorix::TAlignment SmallAlignment(unsigned choice) {
    tavorix::TAlignment alignment;
    const tavorix::SequenceType type = tavorix::kSequenceTypes[choice % 4];
    alignment.AddRow("reference", "--ACGTACGTAC-GT").type = type;
    alignment.AddRow("second", "ACACGAACG--CAGT").type = type;
    alignment.AddRow("third $LongRef <ReptSeq>", "---------------").type = tavorix::kSequenceTypes[choice / 4 % 4];
    alignment.NoteFirstRowType();
    return alignment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = tavorix::fuzz::AsText(data, size);
    // The first byte is removed from text here, so the template file receives only the bytes after
    // it.
    const unsigned choice = tavorix::fuzz::TakeChoice(text, 256);
    {
        // The inner scope closes the stream, so the bytes are flushed before ReadTemplateFile
        // opens the same path.
        std::ofstream out(TemplatePath(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::vector<std::string> lines;
    if (!tavorix::ReadTemplateFile(TemplatePath(), lines).Ok()) return 0;

    const tavorix::TAlignment alignment = SmallAlignment(choice);
    tavorix::ComparisonOptions options;
    // Bits 4 to 7 set the four flags, and choice % 3 sets the length basis; e.g. choice 80 turns
    // on resemblances and countGaps and gives basis 2. These bits overlap the ones SmallAlignment
    // uses for the row types.
    options.resemblances = choice & 16;
    options.percentages = choice & 32;
    options.countGaps = choice & 64;
    options.kimura = choice & 128;
    options.length = static_cast<tavorix::LengthBasis>(choice % 3);
    tavorix::ComparisonResult result;
    // The text is built only from a comparison that succeeded.
    if (!tavorix::CompareAlignment(alignment, options, result)) return 0;
    (void)tavorix::BuildInformationText(lines, alignment, result, options);
    return 0;
}
