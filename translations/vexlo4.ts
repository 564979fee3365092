<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="ru">
<context>
    <name>Captions</name>
    <message>
        <source>поглотитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>излучатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0, шт=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ условного периода Т00 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб графика v/v0, ед/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок с №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На график экспериментальные точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график в функции от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет по VX1 или VX2 при Alfa=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет и по VX1 и по VX2 с VXsys=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Создать отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ текст расчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+взять va, vp для</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (4-4) v=v0*( 1-V/Vs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прибл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>теоретические расчеты по формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб рисунка, м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,км/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание можно прокручивать, выделять и копировать (Ctrl+C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlo4: эффект Доплера в модели и по формулам,
чтобы каждую формулу можно было проверить опытом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, кэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к экспериментам с эффектом Мессбауэра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полярные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Сорвела  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mdv/v, ед/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>движется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>теория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условный период звучит, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить звук…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название и заметка сохраняются
вместе с постановкой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>варьировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Провести серию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вписать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График в функции от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фронты от излучения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель включен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>период %1, слышен в обратном порядке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ни один период еще не принят целиком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>период %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Периодов в окне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>Сирена проезжает мимо слушателя (звук)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слушатель едет к неподвижному источнику (звук)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поперечный эффект Доплера (свет, луч зрения под 90°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Айвс и Стилуэлл (1938): замедление времени в каналовых лучах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ионы лития в накопительных кольцах: два лазера и замедление времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кюндиг (1963): поглотитель на роторе центрифуги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ультразвук кровотока: эхо от крови (5 МГц, 60°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Летучая мышь и мотылек: эхо от движущейся цели (звук)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Радар скорости: эхо от автомобиля (24,125 ГГц)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Айвс и Стилуэлл наблюдали линию Hβ (486,133 нм) возбужденных атомов водорода в каналовых лучах. Ионы H₂⁺, разогнанные напряжением 18&#xa0;350 В, распадаются на атомы H, которые сохраняют скорость ионов, — поэтому скорость находят по массе иона H₂⁺. Спектрограф смотрел на пучок с торца, и атомы летели к нему: прямо он видел свет, посланный атомами вперед, по их скорости (угол 0°), а в зеркале позади пучка — свет, посланный назад, против скорости (угол 180°).

Что нажать:
1. В калькуляторе нажмите «V = sqrt(2 * E / m)»: E = 18,35 кэВ и m = 3,346155E-27 кг (масса иона H₂⁺) дают V/Vsv = 0,0044218 (β); это число уже стоит в окошке «X» главного окна.
2. В главном окне нажмите «Расчет по VX1 или VX2 при Alfa=» (Alfa = 0; движется источник, «VX2»; формула (4-3) для длин волн, «L/L0»): dL(dv) = −2,145 нм — свет, посланный атомами вперед, смещен в синюю сторону.
3. Впишите Alfa = 180 и снова нажмите «Расчет по VX1 или VX2 при Alfa=»: dL(dv) = +2,154 нм — свет, посланный назад, смещен в красную сторону.

На что смотреть: сдвиги не равны. Их среднее (−2,14485 + 2,15436)/2 = +0,00475 нм (в пределах 0,0001 нм) = (γ − 1)·λ0 — сдвиг середины двух линий в красную сторону из-за замедления времени; при Alfa = 90 формула (4-3) дает его сразу. С «Лоренц (2)» сдвиги −2,150 и +2,150 нм, а среднее 0: классическая теория такого сдвига не знает.

Опубликованный результат: H. E. Ives, G. R. Stilwell, «An experimental study of the rate of a moving atomic clock», Journal of the Optical Society of America 28, 215–226 (1938): середина смещенных линий сдвинута к красному краю на (γ − 1)·λ0 в пределах точности измерения — первое прямое наблюдение замедления хода движущихся часов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кюндиг поставил поглотитель гамма-квантов ⁵⁷Fe (14,4 кэВ) на край ротора ультрацентрифуги, в 9,3 см от оси, а излучатель — в центр, и по сдвигу линии поглощения (эффект Мессбауэра) измерил поперечный эффект Доплера для вращающегося поглотителя.

Что нажать: «Очистить рисунок», «Построить график» (теория «СТО=» 0,5·b², движется поглотитель), «Поставить на график точку». Для сравнения можно выбрать «СТО точно» и «Классика» и снова «Построить график».

«Классика» здесь — √(1 + b²) − 1: сигнал пересекает движение поглотителя под прямым углом и, по классике, приходит к нему со скоростью √(c² + V²). До членов порядка b² это совпадает с СТО (b²/2), и при скоростях ротора кривые не различить; классическая же кинематика с излучателем в центре ротора не дает никакого сдвига: расстояние от излучателя до поглотителя не меняется.

На что смотреть: при V = 300 м/с СТО дает dv/v = 0,5·b² = V²/2c² = 5,0069E-13 (конец красной кривой). Точка поставлена по измеренному коэффициенту: 1,0065·V²/2c² = 5,0395E-13 — на 0,65 % выше кривой при погрешности опыта 1,1 %. Знак: программа откладывает dv/v &gt; 0 — поглотитель по своим замедленным часам принимает частоту выше; Кюндиг записывает тот же сдвиг линии поглощения с обратным знаком, ΔE/E = −k·v²/2c².

Опубликованный результат: W. Kündig, «Measurement of the transverse Doppler effect in an accelerated system», Physical Review 129, 2371–2375 (1963): сдвиг линии ΔE/E = −(1,0065 ± 0,011)·v²/2c², то есть замедление времени на вращающемся поглотителе в согласии с теорией относительности. Позднейшая переобработка его данных (A. L. Kholmetskii и др., Physica Scripta 77, 035302, 2008) дает k = 1,192 ± 0,011 (при 300 м/с dv/v = 5,9683E-13); вопрос обсуждается.
Поставьте и ее точку: впишите 5,9683E-13 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 5.9683E-13, при английских) в «dv/v» и снова нажмите «Поставить на график точку».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линию ионов ⁷Li⁺ (v0 = 546,467 ТГц) в накопительном кольце возбуждают два лазера: vp светит вдоль пучка, va — навстречу. Ионы принимают их частоты сдвинутыми по формуле Доплера; оба лазера попадают в линию ионов, когда vp·va = v0² (формула (4-3)), и тогда частоты, которые видят ионы, совпадают: v0p = v0a. По точке пересечения двух кривых находят скорость ионов.

Что нажать:
1. Нажмите «Очистить график» (выбрано «VX1»: по горизонтали — скорость ионов в долях c).
2. Нажмите «Li+»: синяя кривая — частота лазера vp для ионов, зеленая — лазера va (в долях v0); они пересекаются при V/Vsv = 0,3384 (подпись и вертикальная линия).
3. Впишите 0,064 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 0.064, при английских) в окошко рядом с «+взять va, vp для» и снова нажмите «Очистить график» и «Li+»: пересечение при V/Vsv = 0,0638; затем 0,03: при 0,0302. Каждое пересечение лежит в пределах 0,0005 от скорости опыта.

Проверка: лазеры опыта при 0,338 c, 777,21 и 384,226 ТГц, дают vp·va = 298&#xa0;624 ТГц², а v0² = 546,467² = 298&#xa0;626 ТГц²: они действительно сходятся на линии ионов (так же 582,49·512,671 и 563,209·530,222 для 0,064 c и 0,03 c).

Кривые «Li+» построены по классической формуле (2): v0p = vp·(1 − β), v0a = va·(1 + β). Они пересекаются при той же скорости, что и по теории относительности (условие vp/va = (1 + β)/(1 − β) у них общее), но на высоте 0,941: по классике ионы при 0,338 c видели бы оба лазера на 6 % ниже своей линии. По теории относительности (формула (4-3)) при этой скорости оба лазера приходятся точно на ν0 — это и есть точка опыта.

Опубликованные результаты:
— S. Reinhardt и др., «Test of relativistic time dilation with fast optical atomic clocks at different velocities», Nature Physics 3, 861–864 (2007): ионы при 0,064 c и 0,030 c; замедление времени подтверждено, параметр Мансури — Сексла |α̂| ≤ 8,4·10⁻⁸.
— B. Botermann и др., «Test of time dilation using stored Li⁺ ions as clocks at relativistic speed», Physical Review Letters 113, 120405 (2014): ионы при 0,338 c; соотношение γ·√(1 − β²) = 1 выполнено с точностью ±2,3·10⁻⁹.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свет приходит под прямым углом к скорости (Alfa = 90°). Классическая формула здесь не дает никакого сдвига, и остается одно замедление времени.

Что нажать:
1. Нажмите «Расчет по VX1 или VX2 при Alfa=»: движется приемник (выбрано «VX1») со скоростью 0,6 c (X = 0,6), формула СТО с вариантом (4-1). Y = v/v0 = 1,25 = γ = 1/√(1 − 0,6²): движущийся приемник принимает частоту, в γ раз большую.
2. Выберите «VX2» (движется источник), отметьте «(4-3) v=v0*G/(1+V/Vs)» вместо (4-1) и снова нажмите «Расчет по VX1 или VX2 при Alfa=»: Y = 0,8 = 1/γ — часы движущегося источника идут медленнее.
Выберите «Лоренц (2)» и повторите оба расчета: с «VX1» и с «VX2» Y = 1.

Опубликованный опыт: D. Hasselkamp, E. Mondry, A. Scharmann, «Direct observation of the transversal Doppler-shift», Zeitschrift für Physik A 289, 151–155 (1979). Линию Hα атомов водорода со скоростями от 2,5·10⁶ до 9,3·10⁶ м/с наблюдали впервые точно под 90°; коэффициент при β² во втором порядке оказался 0,52 ± 0,03 при теоретическом 1/2.
Проверьте на их самых быстрых атомах: выберите снова «СТО (4-4)» и «VX2» (отмечен вариант (4-3)), впишите X = 0,031 (число пишется, как принято в системе: с десятичной запятой при русских настройках, с точкой, 0.031, при английских), отметьте «L/L0» (в L0(v0) стоит 656,28 нм, линия Hα) и нажмите «Расчет по VX1 или VX2 при Alfa=»: dL(dv) = +0,3156 нм = (γ − 1)·λ0 ≈ (1/2)·β²·λ0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник (10 кГц) стоит в начале координат, слушатель (приемник) едет прямо на него со скоростью 30 м/с. Скорость звука 331 м/с; условный период 1 с — это 10&#xa0;000 колебаний источника.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 15 (T ≈ 13,2 с; в 11 с слушатель проезжает источник), нажмите «Остановить».
Чтобы повторить опыт на чистом рисунке, сначала нажмите «Очистить рисунок»: «Задать T00, с» и «Начать эксперимент» рисуют поверх прежнего рисунка.

На что смотреть: источник посылает фронт каждую секунду (отмечено «Фронты от излучения»: каждый фронт растет от источника с момента, когда тот его послал), а слушатель, двигаясь навстречу, встречает фронты чаще. Отчет сравнивает наблюдаемую частоту с расчетной по формуле Лоренца (2).

Что получается: до проезда, в периодах 1–11, слушатель принимает 10&#xa0;906,34 Гц — классическое f·(Vs + V)/Vs = 10&#xa0;000·361/331 = 10&#xa0;906,34 Гц до последнего знака: прием каждого фронта находится точно, без погрешности шага; проехав источник, — 9&#xa0;093,66 Гц = f·(Vs − V)/Vs = 10&#xa0;000·301/331. В отличие от движущегося источника, здесь длина волны не меняется: растет только скорость, с которой слушатель пересекает фронты.

Опубликованный опыт: C. H. D. Buys Ballot, «Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler», Annalen der Physik und Chemie 66, 321–351 (1845): трубачи были и на поезде, и у дороги, так что двигался то источник, то слушатель; в обоих случаях тон был выше при сближении и ниже при удалении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сирена (источник, 10 кГц) едет вдоль оси X со скоростью 30 м/с (108 км/ч) и проезжает мимо слушателя (приемника), который стоит в 50 м от дороги. Скорость звука 331 м/с; условный период 2 с — это 20&#xa0;000 колебаний сирены.

Что нажать:
1. Нажмите «Задать T00, с»: программа покажет сирену и слушателя за период до начала опыта.
2. Нажмите «Начать эксперимент»; когда сирена уедет далеко и № условного периода дойдет до 21 (T ≈ 39,6 с), нажмите «Остановить».
Чтобы повторить опыт на чистом рисунке, сначала нажмите «Очистить рисунок»: «Задать T00, с» и «Начать эксперимент» рисуют поверх прежнего рисунка.

На что смотреть: отмечено «Фронты от излучения» — фронт каждого периода растет от точки, где сирена его послала, пока не дойдет до слушателя, и все фронты в пути видны сразу: впереди сирены они сгущаются, позади редеют (подписи времен и координат выключены, «+ текст расчетов»); отчет сравнивает наблюдаемую частоту (из моментов приема) с расчетной по формуле Сорвела (3), которая берет луч зрения из точки, где сирена послала сигнал.

Что получается: в 1-м периоде слушатель принимает 10&#xa0;992,5 Гц (по формуле (3) тоже 10&#xa0;992,5 Гц), в 19-м, после проезда, — 9&#xa0;172,6 Гц (по формуле тоже 9&#xa0;172,6 Гц). Вдали от слушателя (периоды 1–7 и 13–19) наблюдаемая и расчетная частоты совпадают в пределах 3 Гц; при проезде (9–11-й периоды) тон падает. Классические пределы вдали: f·Vs/(Vs − V) = 10&#xa0;996,7 Гц при приближении и f·Vs/(Vs + V) = 9&#xa0;169,0 Гц при удалении.

Выберите «Лоренц (2)» и повторите опыт: формула (2) берет луч зрения не из точки, где сирена послала сигнал, а по одновременным положениям сирены и слушателя в момент p·T00 и при проезде опережает наблюдаемую частоту на период: в 9-м периоде по формуле (2) 10&#xa0;374 Гц (столько же по формуле (3) в 10-м), а слушатель принимает 10&#xa0;851 Гц.

Опубликованный опыт: C. H. D. Buys Ballot, «Akustische Versuche auf der Niederländischen Eisenbahn, nebst gelegentlichen Bemerkungen zur Theorie des Hrn. Prof. Doppler», Annalen der Physik und Chemie 66, 321–351 (1845). Трубачи играли один тон на открытой платформе поезда между Утрехтом и Маарсеном; музыканты у дороги слышали его выше, пока поезд приближался, и ниже, когда он удалялся, — как предсказал Доплер (1842).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Радар (передатчик и приемник в одной точке, в начале координат) стоит у дороги; автомобиль — отражатель — едет прямо на него со скоростью 100 км/ч = 27,78 м/с и в момент T00 находится в 30 м. Частота радара 24,125 ГГц, сигнал идет со скоростью света 299&#xa0;792&#xa0;458 м/с. Окно «Отражатель» (меню «Опыты») задает место и скорость автомобиля; отражатель включен.

Волны в 24 ГГц по одной не проследить: условный период T00 = 20 нс вмещает Nv0 = 482,5 колебаний радара, а момент, когда фронт каждого условного периода достигает автомобиля и когда его эхо возвращается к радару, программа находит точно. Опыт измеряет отношение частот; биения — это отношение·v0 − v0.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 0,28 мкс), нажмите «Остановить».

На что смотреть: красные фронты идут от радара к автомобилю, оранжевые — от автомобиля обратно к радару. В отчете после сводной таблицы — таблица эха: моменты отражения Tk3 и приема Tk1 начала каждого периода, частота, которую принимает сам автомобиль, частота эха, три формулы эха и биения.

Что получается: автомобиль принимает 24&#xa0;125&#xa0;002&#xa0;235,34 Гц, эхо возвращается с частотой 24&#xa0;125&#xa0;004&#xa0;470,69 Гц, биения — 4&#xa0;470,69 Гц в каждом периоде. Все три формулы эха дают то же: у неподвижного радара классическая формула совпадает с (Vs + v·cos θ1)/(Vs − v·cos θ2) и с релятивистской (1 + β)/(1 − β), которая для света и отражателя, идущего прямо на радар, точна.

Опубликованный расчет: по частоте биений прямого и отраженного сигналов, Δf = 2·v·f0/c, радар и показывает скорость (R. Nave, HyperPhysics, «Police RADAR», Georgia State University); при 24,125 ГГц и 100 км/ч Δf = 2 · 27,7778 · 24,125·10⁹ / 299&#xa0;792&#xa0;458 = 4&#xa0;470,7 Гц. Так же поверяют радары K-диапазона: имитатор сдвигает принятый сигнал 24 ГГц на доплеровский сдвиг автомобиля от 25 до 200 км/ч — C. Weil, D. Camell, D. Novotny, R. Johnk (NIST), «Across-the-Road Photo Traffic Radars: New Calibration Techniques», Microwave &amp; Radar Week, Варшава (2004).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ультразвуковой датчик (излучатель и приемник в одной точке, в начале координат) посылает 5 МГц вдоль оси X; кровь — отражатель — течет со скоростью 0,5 м/с под углом 60° к лучу, к датчику: VX3 = −0,25 м/с, VY3 = 0,433 м/с (0,5·sin 60°). Скорость звука в мягких тканях 1&#xa0;540 м/с. Клетка крови в 15,4 мм от датчика пересекает ось луча в середине 4-го периода, когда луч и ее скорость образуют ровно 60°: отсюда ее место в момент T00 в окне «Отражатель» (Y3n = −5,4 мкм).

Условный период T00 = 1 мкс вмещает 5 колебаний датчика, шаг 10 нс; за опыт клетка сдвигается на несколько микрометров, а клетка сетки на рисунке — 0,5 мм.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 24 мкс), нажмите «Остановить».

На что смотреть: красные фронты идут от датчика к крови, оранжевые — обратно. В отчете после сводной таблицы — таблица эха: моменты отражения и приема, частота, которую принимает сама кровь, частота эха, формулы эха и биения.

Что получается: в 4-м периоде кровь принимает 5&#xa0;000&#xa0;811,69 Гц, биения — 1&#xa0;623,64 Гц: точная классическая формула (c + v·cos θ)/(c − v·cos θ) дает те же 1&#xa0;623,64 Гц, а формула учебника 2·f0·v·cos θ/c = 2 · 5·10⁶ · 0,5 · 0,5 / 1&#xa0;540 = 1&#xa0;623,38 Гц пренебрегает v·cos θ рядом с c. От периода к периоду биения меняются на 0,08 Гц (1&#xa0;623,88; 1&#xa0;623,80; 1&#xa0;623,72; 1&#xa0;623,64 Гц): клетка пересекает луч, и угол между ее скоростью и лучом зрения меняется; поэтому прибору и нужен точный угол.

Опубликованный пример: J. T. Bushberg, J. A. Seibert, E. M. Leidholdt, J. M. Boone, «The Essential Physics of Medical Imaging», 3-е изд. (2012), гл. 14 «Ultrasound»: доплеровский сдвиг f_D = 2·f0·v·cos θ / c при c = 1&#xa0;540 м/с в мягких тканях; для 5 МГц, 0,5 м/с и 60° — 1&#xa0;623 Гц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Летучая мышь (излучатель и приемник вместе) летит вдоль оси X со скоростью 5 м/с и кричит на 40 кГц; мотылек — отражатель — в 3 м впереди летит ей навстречу со скоростью 1 м/с. Звук в воздухе 343 м/с. Здесь движется и сам «радар» — мышь.

Что нажать:
1. Нажмите «Задать T00, с».
2. Нажмите «Начать эксперимент»; когда № условного периода дойдет до 6 (T ≈ 21 мс), нажмите «Остановить».

На что смотреть: красные фронты идут от мыши к мотыльку, оранжевые — от мотылька к мыши, которая летит им навстречу. В отчете после сводной таблицы — таблица эха.

Что получается: мотылек принимает 40&#xa0;710,06 Гц = 40&#xa0;000·344/338, мышь слышит эхо 41&#xa0;424,27 Гц = 40&#xa0;000·(344/338)·(348/342): биения 1&#xa0;424,27 Гц, одни и те же в каждом периоде. Формула по лучам зрения с относительной скоростью 6 м/с, 40&#xa0;000·(343 + 6)/(343 − 6), дает 41&#xa0;424,33 Гц: в системе воздуха она верна лишь приближенно, так как мышь сама движется в воздухе.
Отметьте «Звук», выберите рядом «вместе» и повторите опыт в заданном темпе: при тоне передатчика 440 Гц слышны биения около 15,7 Гц (440·0,0356).

Опубликованный разбор: двойной доплеровский сдвиг эха, f′ = f·(v ± vприемника)/(v ∓ vисточника) дважды — сначала мотылек приемник, затем источник: OpenStax, «University Physics», т. 1 (2016), разд. 17.7 «The Doppler Effect»; D. Halliday, R. Resnick, J. Walker, «Fundamentals of Physics», 10-е изд. (2014), гл. 17 — эхо, по которому охотится летучая мышь.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>График Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Vexlo4.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст (*.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Центрифуги Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук Vexlo4.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук WAV (*.wav);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановки Vexlo4 (*.vexlo);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть постановку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить постановку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок BMP, точно по пикселям (*.bmp);;Векторный рисунок SVG (*.svg);;Векторный документ PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал приемника Vexlo4.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>  Данная программа предназначена не только для того, чтобы наблюдать, как сигнал идет от движущегося источника к движущемуся приемнику, но и для расчета эффекта Доплера по формуле Лоренца (2), по формуле Сорвела (3), которая отличается от формулы Лоренца только углами, и по вариантам формул специальной теории относительности (СТО). Можно строить графики частоты приема в функции от скоростей приемника и источника или от угла луча зрения и наносить на них экспериментальные точки. В модели эксперимента и в калькуляторе координаты и скорости источника и приемника могут быть любыми,<byte value="xd"/>
 а при расчетах общего эффекта Доплера по формулам главного окна скорости задаются только вдоль оси X, а скорости вдоль оси Y считаются равными нулю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтобы выбрать демонстрацию и расчет, нажмите нужную кнопку: «Начать эксперимент» (клавиша F5) запускает вычислительный эксперимент, «Построить график в функции от» строит графики, а кнопки «Расчет и по VX1 и по VX2 с VXsys=», «Расчет по VX1 или VX2 при Alfa=» и «X=» дают отдельные значения. Но сначала выберите формулу в рамке «теоретические расчеты по формуле». Числа в подписях переключателей — это номера формул в статье об эффекте Доплера.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если мы в рамке &lt;dv1, dv2&gt; выбираем «прибл.» или «точно», то к формулам добавляются поправки на аберрацию (3-2), приближенные или точные. С формулой Сорвела (3) график все равно строится для текущих углов. Схемы (3-2-1) и (3-2-2) выбираются флажком «v0=v0+dv2». Флажок «L/L0» переводит расчеты с частот на длины волн.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом, если мы проводим вычислительный эксперимент, то в его отчете частоты считаются с релятивистскими множителями СТО, хотя время в модели не замедляется, а классические формулы берутся без поправок на аберрацию. Перед началом эксперимента задайте начальные координаты и скорости приемника и источника и скорость распространения сигнала Vs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После того, как мы задали все исходные данные, нажмите кнопку «Задать T00, с»: программа прочитает условный период T00 и покажет в окошке «Nv0, шт=», сколько периодов передатчика укладывается в один условный период.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом по умолчанию в программе задан условный сигнал: частота передатчика v0 = 0,2 Гц, скорость сигнала Vs = 20 м/с и условный период T00 = 5 с. Такие масштабные значения позволяют видеть процесс на экране, а в методе расчета они ничего не меняют: важны только отношения скоростей к скорости сигнала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, чтобы задать начальные данные для звука или для света, нажмите в рамке «исходные данные» кнопку «звук» (v0 = 10 кГц) или «свет» (v0 = 5·10^14 Гц). В рамке «X, VX» выбираются единицы координат и скоростей: метры или километры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом, когда Вы нажимаете кнопку «Задать T00, с», программа еще и находит положения приемника и источника на один период T00 раньше заданных, чтобы сигнал пришел к приемнику в заданное его положение в момент Tn1(1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таким образом, после нажатия на кнопку «Начать эксперимент» программа измеряет моменты начала и конца приема каждого условного периода и по ним находит частоту, которую принимает приемник.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но, повторяю еще раз, условные скорости (20 м/с вместо скорости света) дают те же результаты, что и настоящие, если отношения скоростей к скорости сигнала те же.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конкретно, при загруженных по умолчанию данных приемник находится в 100 м от точки, где источник начинает условный период, и в одном условном периоде укладывается одно колебание передатчика. Источник излучает начало первого периода в момент Tn2(1), а второго — в момент Tn2(2); приемник принимает их в моменты Tk1(0) и Tk1(1), и разность этих моментов есть наблюдаемый период.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Во время работы программы на рисунке растет фронт сигнала текущего периода. Номера принятых периодов показываются в зеленых кружках; если отмечен флажок «+ текст расчетов», выводятся моменты времени и координаты, а флажок «+sin» показывает колебания передатчика синусоидой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В Природе при наличии эффекта Доплера сигнал излучается непрерывно, а программа показывает только фронты начал условных периодов. Зеленые линии соединяют точки излучения и приема начала периода (по ним считается формула Сорвела (3)), а сиреневые линии — одновременные положения источника и приемника (по ним считаются все остальные формулы). Так, формула Лоренца (2) имеет вид:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]<byte value="xd"/>
  v0 - частота передатчика<byte value="xd"/>
  V1, V2 - скорости приемника и источника относительно среды распространения<byte value="xd"/>
  Vs - скорость распространения сигнала в среде<byte value="xd"/>
  Qn1(i), Qn2(i) - углы между лучом зрения с передатчика на приемник при их положении в текущий момент времени (сиреневые линии), соответствующий моменту начала приема i-го условного периода и векторами скоростей, соответственно, приемника и источника.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формулы СТО я не привожу, их можно найти в статье. Формула Сорвела (3) — это формула Лоренца, в которой углы берутся в моменты излучения и приема сигнала (зеленые линии). Мгновенную частоту измерить нельзя: измерить можно только период, то есть время от начала до конца приема.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А за это время приемник и источник успевают сместиться, и углы меняются. Поэтому программа берет среднее из мгновенных значений частоты в начале и в конце периода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И в отчете, который выводится в отдельном окне, для каждого периода приводятся v1n(i) и v1k(i) — частоты по формуле в начале и в конце периода, их среднее v1(i) и наблюдаемая частота, найденная по моментам Tk1(i-1) и Tk1(i). Флажок «+Создать отчет» открывает и закрывает окно отчета. Формулы в отчете берутся без поправок на аберрацию.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А кроме этого при проведении эксперимента в окошках видны время, номер условного периода, текущие координаты X1, X2, Y1, Y2 и расстояние R. Они обновляются через каждые NC0 шагов. Шаг по времени и NC0 задаются до начала эксперимента.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А еще, прежде чем начать эксперимент, выберите автоматический режим (флажок «Auto») или ручной, в котором после каждого принятого периода программа спрашивает, продолжать ли эксперимент. Кнопка «Остановить» (клавиша Esc) останавливает эксперимент, «Продолжить» (F6) продолжает его, а «Сделать NC0 шагов» (F10) делает один шаг и останавливается.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кроме этого, Вы можете в любой момент очистить рисунок: кнопка «Очистить рисунок» возвращает сетку эксперимента, а «Очистить график» рисует сетку графика. Рисунок сохраняется в файл .bmp с номером из окошка рядом с кнопкой «Сохранить рисунок с №». Масштаб рисунка задается в окошке «Масштаб рисунка, м/см». Анимация верна только тогда, когда скорости по X больше скоростей по Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы решили построить графики в функции от VX1 или VX2, то скорость меняется от -Vs до +Vs. Сначала очистите график кнопкой «Очистить график». По оси X масштаб 0,1 VX/Vs на см, а масштаб по оси Y задается в окошке «Масштаб графика v/v0, ед/см».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы выбрали вид графика «углов Q», то график строится в функции от угла Q с масштабом 9 градусов на см, и на него можно нанести точки эксперимента кнопкой «На график экспериментальные точки».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы перед нажатием на кнопку построения графика отметили флажок «+Создать отчет», то в отчет выводится таблица каждой сотой точки графика, а при нанесении экспериментальных точек — их значения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>И еще, если Вы хотите вывести на график свою точку, задайте ее координаты в окошках «X» и «Y» и нажмите кнопку «Поставить точку» или просто щелкните мышью по графику: координаты точки появятся в этих окошках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом величину v1/v0 можно рассчитать для заданных координат и скоростей кнопкой «Расчет и по VX1 и по VX2 с VXsys=» и затем поставить ее на график как точку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Но при расчете общего эффекта Доплера, когда движется только приемник или только источник, пользуйтесь кнопкой «Расчет по VX1 или VX2 при Alfa=», задав угол Alfa от 0 до 180 градусов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для экспериментов с ионами водорода программа находит в окошке «dL(dv)=» сдвиг спектральной линии, заданной в окошке «L0(v0)» (в ТГц или в нм). Кнопка «X=» решает обратную задачу: по измеренному сдвигу находит скорость X в долях Vs, только по формуле Лоренца.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А вот с экспериментами немецких ученых с ионами лития связана кнопка «Li+»: по формуле (4-3) считаются частоты лазеров vp и va, а по формуле (2) — эффективные частоты v0p и v0a при v0 = 546,467 ТГц. Если в окошке «X» задан 0, строятся графики.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если в окошке &lt;X&gt; задано значение скорости, то расчет делается для одной этой скорости, а флажок «+взять va, vp для» берет частоты лазеров для скоростей ионов из экспериментов: 0,03, 0,064 или 0,338.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы хотите рассчитать частоту приема при любом расположении источника и приемника, откройте кнопкой «Калькулятор» окно калькулятора. В нем положение приемника относительно источника задается в декартовых или в полярных координатах, а скорости — вдоль осей X и Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При этом надо выбрать в рамке формулу расчета и нажать кнопку «Рассчитать частоту приема»; результат v1 появится в своем окошке. Для формулы Сорвела (3) выводятся еще запаздывающее положение источника, время распространения сигнала, расстояние и угол.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здесь же на калькуляторе можно пересчитать друг в друга скорость, энергию и массу ионов, а кнопкой перейти к окну экспериментов с мессбауэровскими центрифугами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теперь осталось нажать на кнопку «Построить график». Рисунок сохраняется в файл кнопкой «Сохранить рисунок как» с номером из окошка рядом с ней, экспериментальная точка ставится кнопкой «Поставить на график точку», а кнопка «Очистить рисунок» рисует сетку заново с новыми масштабами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ну и, наконец, так же просто: кнопка «About» (клавиша F1, в меню «Справка» → «Описание программы») открывает это описание, «Справка» → «Версия и лицензия» показывает версию и лицензию программы, а кнопка «Выход» закрывает все окна программы. Клавиша Tab переходит в каждом окне от элемента к элементу в порядке чтения, а Enter нажимает выбранную кнопку. Язык программы выбирается в меню «Язык / Language».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Словарь<byte value="xd"/>
Источник, он же передатчик, — тело, которое излучает сигнал; его величины помечены цифрой 2 (X2, VX2, Tn2).<byte value="xd"/>
Приемник — тело, которое принимает сигнал; его величины помечены цифрой 1 (X1, VX1, Tk1).<byte value="xd"/>
Условный период T00 — время, за которое передатчик делает Nv0 = v0·T00 колебаний. Программа следит не за каждым колебанием, а за фронтами начал условных периодов и по моментам их приема находит наблюдаемый период и частоту.<byte value="xd"/>
Луч зрения — прямая от источника к приемнику: в формуле Сорвела (3) — из точки, где источник излучил сигнал, в точку приема (зеленые линии), в остальных формулах — между одновременными положениями тел (сиреневые линии). Углы Qn1 и Qn2 отсчитываются от него до скоростей приемника и источника.<byte value="xd"/>
Формулы: (2) — формула Лоренца; (3) — формула Сорвела; (3-2) — поправки на аберрацию к ним; (4-4) — формула специальной теории относительности (СТО), (4-1), (4-2) и (4-3) — ее варианты; (4-5) — формула Айвса. В окне центрифуги «Классика», «СТО=» и «СТО точно» — три теории сдвига частоты.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlo4, версия %1

Эффект Доплера между движущимися источником и приемником: вычислительный эксперимент, теоретические формулы и их графики.

Лицензия: GNU GPL версии 3 или более поздней (%2). Это свободная программа: ее можно распространять и изменять на условиях этой лицензии. Она распространяется без каких-либо гарантий.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы хотите услышать эффект Доплера, отметьте флажок «Звук» внизу окна и задайте темп: приемник звучит с частотой каждого принятого периода, а передатчик — с частотой 440 Гц или другой, выбранной в списке, так что отношение частот то же, что в отчете. Кнопка «Сохранить звук…» в окне отчета записывает сигналы передатчика (слева) и приемника (справа) в файл .wav.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А, если Вы отметите флажок «Фронты от излучения» (под окошками координат), то в автоматическом режиме фронт каждого периода растет от своего момента и точки излучения, сколько бы фронтов ни было в пути, и приходит к приемнику в момент, найденный точно внутри шага. Тогда сигнал может идти сколько угодно периодов и предупреждения о времени распространения нет, а источник и приемник должны двигаться медленнее сигнала. На рисунке видны все фронты в пути: впереди движущегося источника они сгущаются, позади редеют. Серия опытов делает свои опыты так же, когда отмечен такой же флажок в ее окне.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Причем, если мы выбираем переключатель «СТО (4-4)», то можно отметить еще и один из ее вариантов (4-1), (4-2) или (4-3). Сама формула (4-4), v0*(1 - V*cos/Vs) по относительной скорости V, — не формула СТО, а общая для всех теорий формула первого порядка по V/Vs: в ней классические и релятивистские отношения частот совпадают. Формулы СТО — это (4-2) и (4-3). В них V*cos — проекция относительной скорости VX1 - VX2 на луч зрения от источника к приемнику; у приближающегося источника она отрицательна, и (4-2) дает ему красное смещение: 0,734 при 0,3*Vs, как у удаляющегося по СТО, а (4-3) — синее, 1,363. Флажок «v(4-5)» превращает формулу Лоренца (2) в формулу Айвса (4-5): формула Лоренца умножается на отношение двух релятивистских множителей, найденных по скоростям VX1 и VX2. Если отмечен флажок «+cos», эти множители считаются по проекциям скоростей на луч зрения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На этой форме для того, чтобы построить график, задайте максимальную скорость «Vmax, м/с» и максимальный сдвиг «dv/v max», масштабы осей «MV, (м/с)/см» и «Mdv/v, ед/см», выберите, что движется — поглотитель или излучатель, и теорию: «Классика», «СТО=» с коэффициентом K при b^2 или «СТО точно». «Классика» — это sqrt(1 + b^2) - 1: сигнал пересекает движение поглотителя под прямым углом и, по классике, приходит к нему со скоростью sqrt(c^2 + V^2); до членов порядка b^2 она совпадает с СТО, а классическая кинематика с излучателем в центре ротора вовсе не дает сдвига.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the language of this translation, named in itself</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Сохранить как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу графика…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу Li+…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия и лицензия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как на рабочем столе / As on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу серии…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть постановку…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить постановку…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заметки к постановке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия опытов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крупно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб окон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Читаемые числа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал приемника</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРОГРАММА РАБОТАЕТ НЕ КОРРЕКТНО<byte value="xd"/>
т.к. расчетный период сейчас меньше времени распространения сигнала<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорости источника и приемника должны быть меньше скорости сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорости источника и приемника не должны быть больше скорости сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не могу найти эту точку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ключ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл обрывается: постановка записана в нем не до конца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не текст JSON, каким записываются постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 МБ, постановка не бывает так велика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такого ключа в постановке нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается число в кавычках (&quot;10000&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается {&quot;Form1&quot;: {…}, …}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не постановка Vexlo4 (в ней нет &quot;format&quot;: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается номер версии формата, целое число от 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>постановка версии %1 записана более новой программой, а эта открывает версии до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается текст в кавычках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается список строк заметки в кавычках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается число шагов в секунду из предлагаемых: %1 (0 — без ограничения)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такого окна в постановке быть не может</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается {&quot;Text1&quot;: &quot;86.6&quot;, …}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в окне %1 нет такого поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается true или false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отмечены сразу %1, а из %2 отмечается одно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается число в кавычках (&quot;86.6&quot;) или текст {&quot;text&quot;: &quot;…&quot;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не рассчитано точек серии: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановка не открыта: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постановку можно открыть, когда эксперимент остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звука еще нет: ни один период не принят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук длиннее 10 минут: задайте период короче</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — не число (числа записываются с точкой: &quot;86.6&quot;, &quot;1E-3&quot;; текст, который не число, — {&quot;text&quot;: &quot;…&quot;})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>название длиннее %1 знаков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в заметке строка длиннее %1 знаков: окно заметок таких не держит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст длиннее %1 знаков: поле столько не держит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после конца текста JSON в файле есть еще что-то</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>списки и объекты вложены глубже %1 уровней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ «%1» повторяется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — число записано не по правилам JSON (так: 86.6, -0.5, 1E-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — число вне пределов чисел двойной точности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>после \u ожидаются четыре шестнадцатеричные цифры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>знак U+%1 в кавычках как есть: в JSON он записывается как \u%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«\%1» — такого знака после \ в JSON нет (есть \&quot; \\ \/ \b \f \n \r \t \uXXXX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«\u%1» — половина суррогатной пары без второй половины: такого знака нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка решения (скорость выше Vs, деление на ноль, конец записей): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>источник или приемник не медленнее сигнала: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сигнал шел дольше условного периода T00: %1; с «Фронты от излучения» такого ограничения нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В опыте с отражателем отражатель должен двигаться медленнее сигнала: его скорость меньше Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск принял только %1 байт из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет прав на запись в эту папку или файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышена квота на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На диске нет места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На месте файла стоит папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл слишком велик для этого диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет формата рисунка с окончанием .%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не удалось создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода: диск не записал файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержимое файла не удалось составить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На месте файла стоит не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Такой папки нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На месте файла стоит символическая ссылка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер не годится для имени файла: в нем «/», «\», «..» или управляющий знак</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система отказала: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В опыте с отражателем источник и приемник должны двигаться медленнее сигнала: скорость каждого меньше Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приемник движется быстрее сигнала и ушел от фронтов: ни один следующий фронт его не догонит. Опыт остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Быстрее света не движутся ни источник, ни приемник: скорость каждого должна быть меньше скорости света</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала задайте условный период: нажмите «Задать T00, с»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>2 как 3-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>одночастотная Л или V схема (требуемые значения)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>двухчастотная каскадная или двухфотонная схема (возможная частота)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Лоренца (2) с поправками на аберрацию dv1, dv2, как в (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X = V/Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4-2) v=v0*G/(1-V/Vs): вариант формулы СТО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц (2): луч зрения по одновременным положениям тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4-1) v=v(4-4)/G: вариант формулы СТО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время движения сигнала, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4-3) v=v0*G/(1+V/Vs): вариант формулы СТО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>формула</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v/v0 (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V ротора, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/Vsv иона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dL(dv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dv/v точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел (3): луч зрения из точки, где источник излучил сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li+, не формула: v0a/v0, лазер va, как его видят ионы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (4-4) v=v0*(1-V/Vs): формула первого порядка по V/Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li+, не формула: v0p/v0, лазер vp, как его видят ионы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(3-2): формула Сорвела (3) с поправками на аберрацию dv1, dv2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Айвс (4-5) v=v(2)*G2/G1: формула Лоренца с релятивистскими множителями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наблюдаемая частота периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>передатчик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>приемник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>частота передатчика v0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - номер условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tk1(i)- время конца приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn1(i)- время при приеме сигнала i-го периода, когда источник </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     начал передачу сигнала следующего периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn2(i)- коорд. источника в начале передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk2(i)- коорд. источника в тот момент времени, когда сигнал от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           начала i-го периода достиг приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника в конце приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия опытов: %1 от %2 до %3, точек %4, периоды %5 - %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не рассчитано точек: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>серия остановлена: рассчитано точек %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ периода   Tk3(i-1)   Tk1(i-1)   отражатель   по формуле   эхо   классика   по лучам зрения   СТО   биения, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> эхо: начало периода i достигло отражателя в Tk3(i-1) и вернулось к приемнику в Tk1(i-1); частоты, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отражатель: v0·(Vs - V3·n1)/(Vs - V2·n1); классика: он же·(Vs - V1·n2)/(Vs - V3·n2); по лучам зрения: v0·(Vs + v·cos θ1)/(Vs - v·cos θ2); СТО: v0·(1 + β)/(1 - β), β = v·cos θ1/Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n1 - от точки излучения к точке отражения, n2 - от нее к точке приема; v·cos θ1, v·cos θ2 - скорость отражателя к источнику и к приемнику вдоль n1 и n2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> конус приемник не прошел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   обратный порядок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    начало приема, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> конус прошел приемник при T = %1 с</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>%1 шагов/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период: %1    T = %2 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>достигнут последний период</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук недоступен: нет звукового устройства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звук выключен: звуковое устройство не работает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>приемник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>передатчик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вместе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>220 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>440 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>880 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>истинная частота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>принято в периоде %1: %2    %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эхо в периоде %1: биения %2    сдвиг у отражателя %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>СТО K*b^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tn2(i), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xn2(i), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yn2(i), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tk1(i-1), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xk1(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yk1(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dT(i), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0/dT(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1n(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1k(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An(i), град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвел (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (4-4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dv1, dv2 точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dv1, dv2 прибл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>угол излучения, град: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vp, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>va, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0p, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0a, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка V, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка dv/v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>периодов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>опыт-(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время сигнала больше T00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тело не медленнее Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>опыт-(эхо)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0/dT3(i), Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>биения, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tk3(i-1), с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xk3(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(эхо)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yk3(i-1), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конец приема, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0/dT, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>период</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обратный порядок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начало приема, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v/v0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расчетная частота, Гц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Координата X приемника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата X приемника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата X источника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата Y приемника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущая координата Y источника во время опыта, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние R от приемника до точки, где источник начал текущий период, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условный период T00, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг модели по времени, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число периодов передатчика в одном условном периоде T00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер текущего условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0: число шагов модели между обновлениями рисунка и окошек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб рисунка: метров (километров) на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущее время модели, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер файла рисунка: Vexlo, номер, .bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость ионного пучка в долях c, для которой берутся частоты лазеров опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несмещенная длина волны (нм) или частота (ТГц) спектральной линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвиг длины волны или частоты линии: результат расчета или измеренный сдвиг для «X=»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VXsys: скорость системы отсчета вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa: угол между лучом зрения и осью X, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб графика: единиц v/v0 на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X точки графика: скорость в долях Vs или угол Q в градусах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y точки графика: отношение частот v1/v0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать вычислительный эксперимент с начальных положений тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить эксперимент в конце текущего шага</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить остановленный эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать один шаг эксперимента и остановиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стереть рисунок и нарисовать пустую сетку сцены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нанести на график наблюдаемые частоты первых 20 периодов последнего опыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть описание программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть калькулятор частоты приема для одного положения тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график выбранной формулы в функции от величины, выбранной под кнопкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать условный период T00: найти положения тел на период раньше и нарисовать их</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарисовать пустую сетку графика для выбранной величины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график точку из окошек X и Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть все окна и завершить программу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение v/v0, когда движется только приемник (VX1) или только источник (VX2) со скоростью X·Vs, при угле луча зрения Alfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отношение v/v0 и сдвиг линии для заданных положений и скоростей в системе отсчета, движущейся вдоль оси X со скоростью VXsys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость X в долях Vs по измеренному сдвигу dL линии L0, по формуле Лоренца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частоты лазеров для спектроскопии быстрого пучка ионов лития</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматический режим; без него опыт останавливается после каждого принятого периода и спрашивает, продолжать ли</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисовать колебания передатчика синусоидой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выводить отчет в окно отчета; снятый флажок закрывает отчет вместе с его текстом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Писать на рисунке моменты времени и координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Айвса (4-5): формула Лоренца (2) с двумя релятивистскими множителями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема поправок на аберрацию (3-2-2) вместо (3-2-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взять частоты лазеров опыта при скорости ионов в окошке справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать отношения длин волн вместо отношений частот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Сорвела (3): луч зрения из точки, где источник излучил сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула специальной теории относительности (4-4) и ее варианты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-1) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-2) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант (4-3) формулы СТО; отмечается не больше одного варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Релятивистские множители по проекциям скоростей на луч зрения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты в метрах, скорости в метрах в секунду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты в километрах, скорости в километрах в секунду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости приемника VX1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График и расчеты в функции от скорости источника VX2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График в функции от угла луча зрения Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без поправок на аберрацию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приближенные поправки на аберрацию (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точные поправки на аберрацию (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные для звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные для света, в километрах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок опыта и графиков; щелчок по графику ставит точку в окошки X и Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание программы: как ставить опыт, выбирать формулы, строить графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X приемника, м (в полярных координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника, м (в полярных координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника, м (в декартовых координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление от источника на приемник от оси X, градусы (в декартовых координатах результат)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника вдоль оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника вдоль оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц; ее берет и следующий опыт главного окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота v1, которую регистрирует приемник, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от точки, где источник излучил сигнал, до приемника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление луча зрения от оси X, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время движения сигнала от источника до приемника, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия иона, кэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса иона, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость иона в долях скорости света</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнить положение приемника в выбранных координатах: R и Alfa из X, Y или X, Y из R и Alfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту v1, которую регистрирует приемник, по выбранной формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия иона по его массе и скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса иона по его энергии и скорости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость иона по его энергии и массе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть окно опытов с мессбауэровскими центрифугами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника по координатам X1, Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника по расстоянию R и углу Alfa от источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Лоренца (2) по текущим положениям</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Сорвела (3): из положения, в котором источник послал сигнал, приходящий сейчас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать текст отчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить текст отчета в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить таблицу периодов опыта для электронной таблицы (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутить отчет по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутить отчет по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет о последнем опыте или графике</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольшая скорость ротора на графике, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наибольший относительный сдвиг частоты dv/v на графике, вверх и вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб скорости: м/с на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб сдвига: единиц dv/v на сантиметр сетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость ротора измеренной точки, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Измеренный относительный сдвиг частоты dv/v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график выбранной теории в последней сетке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарисовать сетку заново по наибольшим значениям и масштабам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить на график измеренную точку (V, dv/v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график в файл Vexlo, номер, .bmp в текущей папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На роторе движется поглотитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На роторе движется излучатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО приближенно: dv/v = K·b², b = V/c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент K при b² теории «СТО=»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО точно: замедление времени движущихся часов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Классическая формула: сигнал пересекает движение ротора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График dv/v в функции от скорости ротора V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть график по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвинуть график по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп опыта: шагов модели в секунду; шаги и результаты от него не зависят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько секунд звучит один условный период</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить сигнал передатчика (слева) и приемника (справа) в файл WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название постановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заметка к постановке: что нажимать и что должно получиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть заметки; они остаются до следующего сохранения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слышен сигнал приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слышен сигнал передатчика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передатчик слева, приемник справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передатчик и приемник вместе: слышны биения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слышать эксперимент, идущий в заданном темпе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чей сигнал слышен: приемника, передатчика или обоих</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, на которой слышен передатчик; все частоты — в том же отношении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Варьировать скорость приемника VX1, в долях Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Варьировать скорость источника VX2, в долях Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Варьировать угол луча зрения Q, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первое значение: скорость в долях Vs или угол в градусах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последнее значение: скорость в долях Vs или угол в градусах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек серии: опытов с равными шагами от первого значения до последнего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждый опыт идет до этого условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Провести серию опытов в главном окне и нанести ее точки на график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить серию после текущей точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно серии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб рисунка, при котором пути источника и приемника до конца периода с этим номером видны целиком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до конца периода с этим номером</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер периода, до конца которого пути тел должны быть видны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок крупно, для проектора (F11 — на весь экран)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждый фронт растет от своего момента и места излучения, сколько бы их ни было в пути; прием находится точно внутри шага. Для тел медленнее сигнала, в режиме Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыты серии с фронтами от излучения: каждый фронт растет от своего момента и места излучения, и сигнал может идти сколько угодно периодов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Еще не рассчитано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опыт с эхом: каждый фронт идет от источника к отражателю, а отраженный фронт — от места и момента отражения к приемнику; приемник может стоять рядом с источником, как в радаре</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Варьировать скорость отражателя VX3, в долях Vs: серия опытов с эхом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно; закрытое, оно забывает отражатель, и опыты идут без него</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость отражателя вдоль оси X, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X отражателя в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y отражателя в момент T00, м (км)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость отражателя вдоль оси Y, м/с (км/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько условных периодов T00 видно в колебаниях, от 1 до 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал приемника: принятое колебание и частота каждого периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частоты в долях частоты передатчика v0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принятое колебание над колебанием передатчика и наблюдаемая частота каждого периода с кривой выбранной формулы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть окно сигнала приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частоты в герцах</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Калькулятор Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперименты с Мессбауэровскими центрифугами         Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заметки к постановке Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серия опытов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крупно Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отражатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал приемника Vexlo4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
