// The causes the game gives for ending a download, in both languages.
#include "update/core/Network.h"

#include "platform/Texts.h"

namespace tz
{

// Each refusal maps to a fixed pair of texts, and pick chooses one by the language flag; only
// NotWritten passes the wording on to writeProblemText.
QString downloadRefusalText(DownloadRefusal why, const WriteResult& write, qint16 languageFlag)
{
    switch (why) {
    case DownloadRefusal::PlainHttp:
        return pick(languageFlag, "only secure (https) addresses are used",
                    "seules les adresses sûres (https) sont utilisées");
    case DownloadRefusal::NotWritten:
        // A refusal for a file that was not written may come with a write result that reports no
        // problem; it then names the generic NotWritten problem rather than an empty one.
        return writeProblemText(write.ok() ? WriteProblem::NotWritten : write.problem, languageFlag);
    case DownloadRefusal::TooLarge:
        return pick(languageFlag, "the file is larger than the game accepts",
                    "le fichier est plus gros que le jeu n'accepte");
    case DownloadRefusal::Damaged:
        return pick(languageFlag, "the file received is damaged", "le fichier reçu est endommagé");
    case DownloadRefusal::Untrusted:
        return pick(languageFlag, "the server's certificate cannot be trusted",
                    "le certificat du serveur n'est pas fiable");
    case DownloadRefusal::RedirectToPlain:
        return pick(languageFlag, "a redirect to plain HTTP is refused",
                    "une redirection vers HTTP simple est refusée");
    }
    // Reached only by a value outside the enumerators, such as a number cast to DownloadRefusal,
    // and gives an empty text.
    return {};
}

void DownloadEvents::downloadRefused(DownloadRefusal why, const WriteResult& write)
{
    // The default wording is always English; UpdateCheck overrides this to use the player's
    // language.
    downloadError(int(why), downloadRefusalText(why, write, English));
}

} // namespace tz
