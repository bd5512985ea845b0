#include "falsework/bailey/BeiLeiAllowables.h"

#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TBeiLeiAllowable GetBeiLeiAllowable(bool doubleStorey, bool reinforced)
{
    static const double moment[2][2] = {{788.2, 1687.5}, {3265.4 / 2, 6750.0 / 2}};
    TBeiLeiAllowable a;
    a.RM = moment[doubleStorey][reinforced];
    a.RQ = 245.2;
    a.RN1 = reinforced ? 1126 : 563;
    return a;
}

TBeiLeiPianCount GetBeiLeiPianCount(double maxM1, double maxQ1, double two, double jiaQiang)
{
    if (two > 2)
        throw TarvolaError(u"贝雷梁层数(Two=)只能为1或2，操作失败！"_s);
    if (jiaQiang != 0 && jiaQiang != 1)
        throw TarvolaError(u"贝雷梁加强弦杆(JiaQiang=)只能为0或1，操作失败！"_s);
    const TBeiLeiAllowable a = GetBeiLeiAllowable(two == 2, jiaQiang == 1);
    TBeiLeiPianCount c;
    c.PermitMaxM = a.RM;
    c.PermitMaxQ = a.RQ;
    c.n1 = int(std::floor(1.2 * std::abs(maxM1) / c.PermitMaxM)) + 1;
    c.n2 = int(std::floor(1.2 * std::abs(maxQ1) / c.PermitMaxQ)) + 1;
    c.n = std::max(c.n1, c.n2);
    c.BlpCount = (c.n + 1) / 2;
    return c;
}
