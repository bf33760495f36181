#pragma once
// 小说姓名生成器: full names for characters of fiction. The family name is one of the commonest,
// drawn more often the commoner it is, or now and then a compound one (more often in 古风 and
// 武侠); the given name is one of the style's: 古风 from the names of the poetry corpus, 现代 from
// the name tables, 武侠 from our own list. Every name passes the full-name check, and none comes
// twice in one batch.

#include <QString>
#include <QStringList>
#include <random>

class QSqlDatabase;
class TFullNameCheck;
class TPoetryBase;

inline const QStringList kFictionStyles{QStringLiteral("古风"), QStringLiteral("现代"),
                                        QStringLiteral("武侠")};
inline const QStringList kFictionSexes{QStringLiteral("不限"), QStringLiteral("男"), QStringLiteral("女")};
inline constexpr int kFictionMaxCount = 500;

struct TFictionRequest {
    QString style = QStringLiteral("古风");
    QString sex = QStringLiteral("不限"); // 男, 女 or 不限 (either, name by name)
    int count = 30;                       // 1 to kFictionMaxCount
};

// Up to `count` names (fewer only when the style's lists run out). Throws EDatabaseError when the
// name database or the corpus cannot be read.
QStringList FictionFullNames(const TFictionRequest& request, QSqlDatabase names, TPoetryBase& poetry,
                             const TFullNameCheck& check, std::mt19937& random);
