<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppendedExperiment</name>
    <message>
        <source>程序末尾记下的实验长度 %1 字节超出了程序文件</source>
        <translation>The experiment length recorded at the end of the program, %1 bytes, does not fit in the program file</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>你输入的数据有误</source>
        <translation>The data entered are wrong</translation>
    </message>
    <message>
        <source>旋转:%1°</source>
        <translation>Turn: %1°</translation>
    </message>
    <message>
        <source>%1不能旋转</source>
        <translation>%1 cannot be turned</translation>
    </message>
    <message>
        <source>此类元件已满30个,不能再添加</source>
        <translation>This kind already has 30 elements, no more can be added</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>must not be empty</translation>
    </message>
    <message>
        <source>应为有限数</source>
        <translation>must be a finite number</translation>
    </message>
    <message>
        <source>应为大于 0 的有限数</source>
        <translation>must be a finite number greater than 0</translation>
    </message>
    <message>
        <source>应为不小于 1 的有限数</source>
        <translation>must be a finite number of at least 1</translation>
    </message>
    <message>
        <source>应为 0 到 360 之间的度数 (不含 360)</source>
        <translation>must be degrees from 0 up to but not including 360</translation>
    </message>
    <message>
        <source>应为整数</source>
        <translation>must be a whole number</translation>
    </message>
    <message>
        <source>应使转后的端点不超出单精度数的范围</source>
        <translation>must keep the turned end within single precision</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 之间的整数</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>应小于后一个角度, 且相差不到 180 度</source>
        <translation>must be less than the second angle, by less than 180 degrees</translation>
    </message>
    <message>
        <source>与半径一起, 应使弧的端点不超出单精度数的范围</source>
        <translation>must, with the radius, keep the arc&apos;s ends within single precision</translation>
    </message>
    <message>
        <source>与前一个角度相差不超过 360 度</source>
        <translation>at most 360 degrees from the first angle</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>全反射</source>
        <translation>total reflection</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>文件格式不对</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>应为%1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>文件提前结束, 应为%1</source>
        <translation>the file ends early, expected %1</translation>
    </message>
    <message>
        <source>应为 %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>文件提前结束, 应为 %1</source>
        <translation>the file ends early, expected %1</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>数值超出整数范围</source>
        <translation>the value is beyond the whole-number range</translation>
    </message>
    <message>
        <source>元件数目 %1 小于 0</source>
        <translation>element count %1 is below 0</translation>
    </message>
    <message>
        <source>元件数目 %1 超过 %2</source>
        <translation>element count %1 is above %2</translation>
    </message>
    <message>
        <source>%1 %2 的 %3 不是有限数 (%4)</source>
        <translation>%1 %2: %3 is not a finite number (%4)</translation>
    </message>
    <message>
        <source>%1 %2 的%3含有换行</source>
        <translation>%1 %2: the %3 holds a line break</translation>
    </message>
    <message>
        <source>%1 %2 的%3含有空字符 (NUL)</source>
        <translation>%1 %2: the %3 holds a null character (NUL)</translation>
    </message>
    <message>
        <source>简介含有空字符 (NUL)</source>
        <translation>The description holds a null character (NUL)</translation>
    </message>
    <message>
        <source>简介含有单独的回车符或换行符</source>
        <translation>The description holds a lone carriage return or line feed</translation>
    </message>
    <message>
        <source>无法保存文件 &quot;%1&quot;: %2</source>
        <translation>Cannot save file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法打开文件 &quot;%1&quot;: %2</source>
        <translation>Cannot open file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>字体名</source>
        <translation>font name</translation>
    </message>
    <message>
        <source>含有空字符</source>
        <translation>holds a null character (NUL)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>File is read-only</translation>
    </message>
</context>
<context>
    <name>GeneratePage</name>
    <message>
        <source>无法打开文件 &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法保存文件 &quot;%1&quot;: %2</source>
        <translation>Cannot save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 是实验文件本身</source>
        <translation>&quot;%1&quot; is the experiment file itself</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 是网页模板本身</source>
        <translation>&quot;%1&quot; is the page template itself</translation>
    </message>
    <message>
        <source>&quot;%1&quot; 中应有且只有一个空的实验元素</source>
        <translation>&quot;%1&quot; must hold exactly one empty experiment element</translation>
    </message>
    <message>
        <source>找不到网页模板 </source>
        <translation>Cannot find the page template </translation>
    </message>
    <message>
        <source>网页模板格式不对</source>
        <translation>The page template has the wrong format</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>光线</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>方形玻璃</source>
        <translation>Glass block</translation>
    </message>
    <message>
        <source>三角形玻璃</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>理想凸透镜</source>
        <translation>Convex lens</translation>
    </message>
    <message>
        <source>理想凹透镜</source>
        <translation>Concave lens</translation>
    </message>
    <message>
        <source>凸面镜</source>
        <translation>Convex mirror</translation>
    </message>
    <message>
        <source>凹面镜</source>
        <translation>Concave mirror</translation>
    </message>
    <message>
        <source>镜子</source>
        <translation>Plane mirror</translation>
    </message>
    <message>
        <source>普通线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>点光源</source>
        <translation>Point source</translation>
    </message>
    <message>
        <source>平行光</source>
        <translation>Parallel beam</translation>
    </message>
    <message>
        <source>半圆形玻璃砖</source>
        <translation>Semicircular glass</translation>
    </message>
    <message>
        <source>圆形玻璃</source>
        <translation>Round glass</translation>
    </message>
    <message>
        <source>光屏</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Zorvath光学实验室</source>
        <translation>Zorvath Optics Lab</translation>
    </message>
    <message>
        <source>Zorvath 光学实验室开发组</source>
        <translation>The Zorvath Optics Lab developers</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>quarnex::EditorAboutDialog</name>
    <message>
        <source>关于Zorvath光学实验室</source>
        <translation>About Zorvath Optics Lab</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quarnex::EditorWindow</name>
    <message>
        <source>图片只能导出为 PNG 或 SVG 文件</source>
        <translation>A picture can only be exported as a PNG or SVG file</translation>
    </message>
    <message>
        <source>PNG 图片|*.png|SVG 图片|*.svg</source>
        <translation>PNG picture|*.png|SVG drawing|*.svg</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>无法保存图片 &quot;%1&quot;: %2</source>
        <translation>Cannot save the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>要保存当前实验吗?</source>
        <translation>Save the current experiment?</translation>
    </message>
    <message>
        <source>此文件已存在,是否覆盖?</source>
        <translation>This file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>请先保存实验</source>
        <translation>Save the experiment first</translation>
    </message>
    <message>
        <source>生成可执行文件</source>
        <translation>Generate executable</translation>
    </message>
    <message>
        <source>生成网页</source>
        <translation>Generate web page</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>访问软件主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>写信给作者</source>
        <translation>Write to us</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>找不到帮助文件 %1</source>
        <translation>Cannot find the help file %1</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>找不到文件 %1</source>
        <translation>Cannot find the file %1</translation>
    </message>
    <message>
        <source>已从最近的文件中删除。</source>
        <translation>It has been taken off the recent files.</translation>
    </message>
    <message>
        <source>已写入 %1</source>
        <translation>Written to %1</translation>
    </message>
    <message>
        <source>白色背景</source>
        <translation>White background</translation>
    </message>
    <message>
        <source>PNG 大小:</source>
        <translation>PNG size:</translation>
    </message>
    <message>
        <source>800 × 600, 与工作区相同</source>
        <translation>800 × 600, as the work area</translation>
    </message>
    <message>
        <source>1600 × 1200, 平滑</source>
        <translation>1600 × 1200, smooth</translation>
    </message>
    <message>
        <source>3200 × 2400, 平滑</source>
        <translation>3200 × 2400, smooth</translation>
    </message>
</context>
<context>
    <name>quarnex::FontChooser</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>颜色...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>确认(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>quarnex::HelpWindow</name>
    <message>
        <source>%1 帮助</source>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>quarnex::Licence</name>
    <message>
        <source>自由软件，按 GNU 通用公共许可证 (GPL) 第 3 版或更高版本发布</source>
        <translation>Free software under the GNU General Public License (GPL), version 3 or later</translation>
    </message>
</context>
<context>
    <name>quarnex::MainMenu</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>最近的文件(&amp;R)</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>导出图片(&amp;I)...</source>
        <translation>Export p&amp;icture...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>生成可执行文件(&amp;E)</source>
        <translation>Generate &amp;executable</translation>
    </message>
    <message>
        <source>生成网页(&amp;W)...</source>
        <translation>Generate &amp;web page...</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>删除(&amp;D)	Ctrl+Del</source>
        <translation>&amp;Delete	Ctrl+Del</translation>
    </message>
    <message>
        <source>属性(&amp;S)</source>
        <translation>Proper&amp;ties</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具栏(&amp;G)</source>
        <translation>&amp;Tool bar</translation>
    </message>
    <message>
        <source>器件箱(&amp;Q)</source>
        <translation>Tool &amp;box</translation>
    </message>
    <message>
        <source>显示角度</source>
        <translation>Show angles</translation>
    </message>
    <message>
        <source>运行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>动态运行(&amp;D)</source>
        <translation>&amp;Live</translation>
    </message>
    <message>
        <source>开始(&amp;K)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;T)	Esc</source>
        <translation>S&amp;top	Esc</translation>
    </message>
    <message>
        <source>暂停(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>慢速(&amp;Z)</source>
        <translation>Slo&amp;w</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于光学实验室(&amp;A)</source>
        <translation>&amp;About Optics Lab</translation>
    </message>
    <message>
        <source>网络(&amp;N)</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>访问软件主页(&amp;Z)</source>
        <translation>&amp;Home page</translation>
    </message>
    <message>
        <source>软件最新更新(&amp;N)</source>
        <translation>&amp;Latest updates</translation>
    </message>
    <message>
        <source>写信给作者(&amp;E)</source>
        <translation>&amp;Write to us</translation>
    </message>
</context>
<context>
    <name>quarnex::MainWindow</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>动态运行</source>
        <translation>Live run</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>平滑显示</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>粗线</source>
        <translation>Bold lines</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>对齐网格</source>
        <translation>Snap to grid</translation>
    </message>
</context>
<context>
    <name>quarnex::MessageBox</name>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quarnex::OpenLink</name>
    <message>
        <source>无法打开网页: %1</source>
        <translation>Cannot open the web page: %1</translation>
    </message>
</context>
<context>
    <name>quarnex::PlayerAboutDialog</name>
    <message>
        <source>《Zorvath光学实验室》是为中学物理课设计的光学实验室。老师和学生可以用它搭建任何几何光学实验：
方形玻璃、三角形玻璃（三棱镜）、理想凸透镜、理想凹透镜、凸面镜、凹面镜、平面镜和光线，都可以随意摆放、拖动和修改，光路当场画出来。

你现在看到的实验是用《Zorvath光学实验室》制作并生成的，它不需要《Zorvath光学实验室》就能运行：可以运行、慢速运行、暂停，也可以在动态运行时拖动元件，看光路跟着变化。

联系我们：%1
主页：%2</source>
        <translation>Zorvath Optics Lab is an optics lab designed for school physics lessons. Teachers and students can build any geometrical-optics experiment with it:
glass blocks, prisms (triangular glass), ideal convex lenses, ideal concave lenses, convex mirrors, concave mirrors, plane mirrors and rays can all be placed, dragged and changed freely, and the light paths are drawn at once.

The experiment you see now was made and generated with Zorvath Optics Lab, and it runs without Zorvath Optics Lab: you can run it, run it slowly and pause it, and drag its elements in a live run to watch the light paths follow.

Contact us: %1
Home page: %2</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>下载《Zorvath光学实验室》</source>
        <translation>Download Zorvath Optics Lab</translation>
    </message>
</context>
<context>
    <name>quarnex::PlayerWindow</name>
    <message>
        <source>Zorvath光学实验室 编译程序</source>
        <translation>Zorvath Optics Lab Player</translation>
    </message>
    <message>
        <source>慢速运行</source>
        <translation>Slow run</translation>
    </message>
    <message>
        <source>访问《Zorvath光学实验室》主页</source>
        <translation>Visit the Zorvath Optics Lab home page</translation>
    </message>
    <message>
        <source>写信给《Zorvath光学实验室》开发人员</source>
        <translation>Write to the Zorvath Optics Lab developers</translation>
    </message>
    <message>
        <source>退出本实验</source>
        <translation>Exit this experiment</translation>
    </message>
    <message>
        <source>本实验用《Zorvath光学实验室》制作 Zorvath 光学实验室开发组</source>
        <translation>Made with Zorvath Optics Lab by the Zorvath Optics Lab team</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>quarnex::ProductPicture</name>
    <message>
        <source>中学物理几何光学实验室</source>
        <translation>Geometrical optics lab for school physics</translation>
    </message>
</context>
<context>
    <name>quarnex::PropertyForm</name>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>角度:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>折射率倍数:</source>
        <translation>Index factor:</translation>
    </message>
    <message>
        <source>折射率:</source>
        <translation>Refractive index:</translation>
    </message>
    <message>
        <source>焦距:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>光线</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>方形介质</source>
        <translation>Glass block</translation>
    </message>
    <message>
        <source>三角介质</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>凸透镜属性</source>
        <translation>Convex lens</translation>
    </message>
    <message>
        <source>镜子</source>
        <translation>Plane mirror</translation>
    </message>
    <message>
        <source>普通线段属性</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>凸面镜</source>
        <translation>Convex mirror</translation>
    </message>
    <message>
        <source>从</source>
        <translation>from</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>确认(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>实验属性</source>
        <translation>Experiment properties</translation>
    </message>
    <message>
        <source>坐标:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>比例:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>慢速:</source>
        <translation>Slow-run pace:</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>简介:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>文字:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>按此选择字体</source>
        <translation>Click here to choose the font</translation>
    </message>
    <message>
        <source>光线数:</source>
        <translation>Rays:</translation>
    </message>
    <message>
        <source>平行光</source>
        <translation>Parallel beam</translation>
    </message>
    <message>
        <source>点光源</source>
        <translation>Point source</translation>
    </message>
    <message>
        <source>从:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>到:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>圆形玻璃</source>
        <translation>Round glass</translation>
    </message>
    <message>
        <source>光屏</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>半圆形玻璃砖</source>
        <translation>Semicircular glass</translation>
    </message>
    <message>
        <source>平面朝向:</source>
        <translation>Flat side faces:</translation>
    </message>
</context>
<context>
    <name>quarnex::ToolBox</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>真实凸透镜</source>
        <translation>Thick convex lens</translation>
    </message>
    <message>
        <source>真实凹透镜</source>
        <translation>Thick concave lens</translation>
    </message>
</context>
<context>
    <name>quarnex::WebPage</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>字号:</source>
        <translation>Size:</translation>
    </message>
</context>
<context>
    <name>quarnex::WorkAreaMenu</name>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
</context>
</TS>
