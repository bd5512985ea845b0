// Installs the system's AutoCAD add-in for the current AutoCAD release. The
// installation is not built yet: the program prints its usage and ends.
#include <iostream>

int main()
{
    std::cout << "Zeltmar\n"
                 "用法：Zeltmar（无参数）\n"
                 "为当前用户的AutoCAD版本安装Tarvola加载项：把本程序目录下CADDLL文件夹中的加载项文件"
                 "复制到AutoCAD安装目录，并登记该加载项。\n";
    return 0;
}
