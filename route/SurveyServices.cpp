#include "SurveyServices.h"

#include "CenterLineCalculate.h"
#include "VerticalSectionP.h"

std::shared_ptr<ICenterLineCalculate> CreateCenterLineCalculateService()
{
    return std::make_shared<TCenterLineCalculate>();
}

std::shared_ptr<IVerticalSection> CreateVerticalSecService()
{
    return std::make_shared<TVerticalSection>();
}

std::shared_ptr<void> CreateSurveyService(const QString& name)
{
    if (name == kCenterLineServiceName)
        return CreateCenterLineCalculateService();
    if (name == kVerticalSecServiceName)
        return CreateVerticalSecService();
    return {};
}
