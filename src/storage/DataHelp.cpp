// The data module's help pages.
#include "storage/Data.h"

namespace selvanta {

// Reads one help page in a read-only transaction of its own, trying Language first and then
// language 1; the result is empty when neither language has a row.
std::optional<QString> TData::ReadHelpPage(int32_t Language, int32_t Context)
{
    fb::FbTransaction tr(LangDatabase, fb::Access::ReadOnly);
    std::optional<QString> text;
    {
        fb::FbStatement s(tr);
        s.setSql(QStringLiteral("select TEXT from HELP where LANGUAGE = ? and IDX = ? rows 1"));
        for (const int32_t language : {Language, int32_t{1}}) {
            s.setParam(0, language);
            s.setParam(1, Context);
            s.execute();
            if (s.fetch()) {
                text = s.value(0).toString();
                break;
            }
            // The first language's cursor is closed so the same prepared statement can run again
            // for language 1.
            s.close();
        }
    }
    tr.commit();
    return text;
}

}  // namespace selvanta
